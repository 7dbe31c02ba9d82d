"""What the manual's checks share: the manual's pages (the README, the
changelog and every page under docs/) and how a check reports."""

import glob
import os


def manual_pages(root):
    """Paths of the manual's pages under root that exist, in that order."""
    pages = [os.path.join(root, name) for name in ("README.md", "CHANGELOG.md")]
    pages += sorted(glob.glob(os.path.join(root, "docs", "*.md")))
    return [page for page in pages if os.path.isfile(page)]


def report(failures, summary):
    """Prints each failure and the summary; the check's exit status."""
    for failure in failures:
        print(f"FAILED: {failure}")
    print(summary)
    return 1 if failures else 0
