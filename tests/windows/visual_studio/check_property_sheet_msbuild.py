#!/usr/bin/env python3
"""Builds a project with brindle.props imported by an MSBuild engine
(Mono's xbuild: it evaluates properties, imports, items and targets, not the
item definitions of Visual Studio's compiler and linker, which
check_property_sheet.py evaluates): Debug and Release of Win32 and x64 with
both zips unpacked side by side, each copying its own platform's
brindle.dll, brindle.pdb and Colors.txt into its output folder, listing
its natvis view once and starting the debugger there; an ARM64
configuration stopped with the message naming the zips there are; and,
with this zip alone, a configuration of the other platform stopped with
the message naming that platform's zip.

usage: check_property_sheet_msbuild.py FOLDER PLATFORM OTHER_SHEET XBUILD
Exit status: 0 passed, 1 failed, 2 bad usage."""

import filecmp
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_property_sheet as sheet  # noqa: E402
import check_runs  # noqa: E402

PROJECT = """<Project DefaultTargets="Build" ToolsVersion="4.0" xmlns="{namespace}">
  <PropertyGroup><OutDir>$(MSBuildProjectDirectory)\\out\\$(Platform)\\$(Configuration)\\</OutDir></PropertyGroup>
  <Import Project="{sheet}" />
  <Target Name="PrepareForBuild" />
  <Target Name="Build" DependsOnTargets="PrepareForBuild">
    <Message Importance="high" Text="natvis=@(Natvis) working-directory=$(LocalDebuggerWorkingDirectory)" />
  </Target>
</Project>
"""


def build(xbuild, project, configuration, platform):
    """(exit status, output) of one configuration's build."""
    run = subprocess.run([xbuild, "/nologo", "/v:minimal", f"/p:Configuration={configuration}",
                          f"/p:Platform={platform}", project], capture_output=True, text=True)
    return run.returncode, run.stdout + run.stderr


def served(scratch, project, configuration, platform, folder, xbuild, problems):
    at = f"{configuration}|{platform}"
    status, output = build(xbuild, project, configuration, platform)
    if status != 0:
        problems.append(f"{at} does not build:\n{output}")
        return
    out = os.path.join(scratch, "out", platform, configuration)
    names = ["brindle.dll", "Colors.txt"] + (["brindle.pdb"] if os.path.exists(os.path.join(folder, "bin", "brindle.pdb"))
                                             else [])
    for name in names:
        source = os.path.join(folder, "share", "brindle", name) if name == "Colors.txt" else os.path.join(folder, "bin", name)
        copied = os.path.join(out, name)
        if not os.path.isfile(copied) or not filecmp.cmp(source, copied, shallow=False):
            problems.append(f"{at} has not {os.path.relpath(source, scratch)} copied into its output folder")
    if f"natvis={folder}/brindle.natvis working-directory={out}" not in output.replace("\\", "/").replace("//", "/"):
        problems.append(f"{at} does not list {os.path.relpath(folder, scratch)}\\brindle.natvis alone and start the "
                        f"debugger in its output folder:\n{output}")


def stopped(project, configuration, platform, names, xbuild, problems):
    status, output = build(xbuild, project, configuration, platform)
    if status == 0 or output.count(": error") != 1 or not all(name in output for name in names):
        problems.append(f"{configuration}|{platform} is not stopped with one message naming {', '.join(names)}:"
                        f"\n{output}")


def check(folder, platform, other_sheet, xbuild):
    problems = []
    other_platform = sheet.PLATFORMS[1 - sheet.PLATFORMS.index(platform)]
    for with_other in (True, False):
        with tempfile.TemporaryDirectory() as scratch:
            copy, other = sheet.lay_out(folder, platform, other_sheet, scratch, with_other)
            project = os.path.join(scratch, "app.vcxproj")
            with open(project, "w", encoding="utf-8") as file:
                file.write(PROJECT.format(namespace=sheet.NAMESPACE, sheet=os.path.join(copy, "brindle.props")))
            folders = {platform: copy, other_platform: other}
            for configuration in sheet.CONFIGURATIONS:
                for project_platform in sheet.PLATFORMS:
                    if with_other or project_platform == platform:
                        served(scratch, project, configuration, project_platform, folders[project_platform], xbuild,
                               problems)
                    else:
                        stopped(project, configuration, project_platform,
                                [sheet.zip_name(folder, project_platform)], xbuild, problems)
            if with_other:
                stopped(project, "Debug", sheet.UNSERVED_PLATFORM, [sheet.zip_name(folder, p) for p in sheet.PLATFORMS],
                        xbuild, problems)
    return problems


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    folder, platform, other_sheet, xbuild = argv
    return check_runs.report(check(os.path.abspath(folder), platform, os.path.abspath(other_sheet), xbuild),
                             f"{folder}/brindle.props built by {os.path.basename(xbuild)}: Debug and Release of "
                             "Win32 and x64 served, ARM64 stopped, the other platform stopped without its zip")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
