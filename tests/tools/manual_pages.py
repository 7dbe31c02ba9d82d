"""The pages of the manual: the README, the changelog and every page under
docs/, in that order. Shared by the manual's checks."""

import glob
import os


def manual_pages(root):
    """Paths of the manual's pages under root that exist."""
    pages = [os.path.join(root, name) for name in ("README.md", "CHANGELOG.md")]
    pages += sorted(glob.glob(os.path.join(root, "docs", "*.md")))
    return [page for page in pages if os.path.isfile(page)]
