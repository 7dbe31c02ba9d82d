#!/usr/bin/env python3
"""Checks brindle.props, the zip's property sheet for Visual Studio
projects, without MSBuild: it is well-formed XML of the MSBuild namespace,
using only the elements and properties it may; every path it names in the
zip's folder exists there; and its conditions, evaluated for a project of
each platform, Win32 and x64, give a project of the zip's platform the
include folder, lib\\brindle.lib, the natvis view and a copy of brindle.dll
and Colors.txt into $(OutDir), and stop a project of the other platform
with a message naming the zip for that platform.

usage: check_property_sheet.py FOLDER PLATFORM
  FOLDER: the unpacked zip's folder; PLATFORM: Win32 or x64.
Exit status: 0 passed, 1 failed, 2 bad usage."""

import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_runs  # noqa: E402
import xml_lines  # noqa: E402

NAMESPACE = "http://schemas.microsoft.com/developer/msbuild/2003"
PLATFORMS = ("Win32", "x64")

GRAMMAR = {
    "Project": ({"PropertyGroup", "ItemDefinitionGroup", "ItemGroup", "Target"}, {"ToolsVersion"}),
    "PropertyGroup": ({"BrindleFolder"}, {"Condition"}),
    "BrindleFolder": (set(), {"Condition"}),
    "ItemDefinitionGroup": ({"ClCompile", "Link"}, {"Condition"}),
    "ClCompile": ({"AdditionalIncludeDirectories"}, {"Condition"}),
    "Link": ({"AdditionalDependencies"}, {"Condition"}),
    "AdditionalIncludeDirectories": (set(), {"Condition"}),
    "AdditionalDependencies": (set(), {"Condition"}),
    "ItemGroup": ({"Natvis"}, {"Condition"}),
    "Natvis": (set(), {"Include", "Condition"}),
    "Target": ({"Copy", "Error"}, {"Name", "BeforeTargets", "AfterTargets", "Condition"}),
    "Copy": (set(), {"SourceFiles", "DestinationFolder", "SkipUnchangedFiles", "Condition"}),
    "Error": (set(), {"Text", "Condition"}),
}
# Properties MSBuild or Visual Studio's C++ targets define, which the sheet reads.
OUTSIDE_PROPERTIES = {"MSBuildThisFileDirectory", "Platform", "OutDir"}
FOLDER_PROPERTY = "BrindleFolder"


class Project:
    """The sheet as MSBuild would see it in a project of one platform."""

    def __init__(self, folder, platform):
        self.properties = {"MSBuildThisFileDirectory": folder + "\\", "Platform": platform,
                           "OutDir": "<OutDir>\\"}

    def expand(self, text):
        return re.sub(r"\$\(([A-Za-z_]\w*)\)", lambda m: self.properties.get(m.group(1), ""), text)

    def holds(self, condition):
        """The value of a condition of the forms the sheet uses: 'a' == 'b',
        'a' != 'b', !Exists('path') (a fresh output folder holds nothing),
        joined by and and or."""
        if not condition:
            return True
        expression = self.expand(condition)
        tokens = re.findall(r"'[^']*'|==|!=|!|\(|\)|\band\b|\bor\b|Exists|\S+", expression, re.I)

        def value(position):
            token = tokens[position]
            if token == "!":
                result, position = value(position + 1)
                return not result, position
            if token == "(":
                result, position = either(position + 1)
                return result, position + 1
            if token == "Exists":
                return not tokens[position + 2].startswith("'<OutDir>") and os.path.exists(
                    path_of(tokens[position + 2].strip("'"))), position + 4
            left, operator, right = tokens[position:position + 3]
            if operator not in ("==", "!=") or not left.startswith("'") or not right.startswith("'"):
                raise ValueError(f"cannot evaluate '{condition}'")
            same = left.lower() == right.lower()  # MSBuild compares strings without case
            return same if operator == "==" else not same, position + 3

        def joined(part, word, combine):
            """Parts joined by word (and, or), combined left to right."""
            def parse(position):
                result, position = part(position)
                while position < len(tokens) and tokens[position].lower() == word:
                    other, position = part(position + 1)
                    result = combine(result, other)
                return result, position
            return parse

        both = joined(value, "and", lambda left, right: left and right)
        either = joined(both, "or", lambda left, right: left or right)

        result, position = either(0)
        if position != len(tokens):
            raise ValueError(f"cannot evaluate '{condition}'")
        return result


def path_of(windows_path):
    return windows_path.replace("\\", "/")


def active(elements, project):
    """The elements whose conditions hold."""
    for element in elements:
        if project.holds(element.attributes.get("Condition", "")):
            yield element


def evaluate(root, folder, platform, problems):
    """What a project of the platform gets: (include folders, libraries,
    natvis files, copies (source, destination, condition) and errors)."""
    project = Project(folder, platform)
    for group in active([c for c in root.children if c.name == "PropertyGroup"], project):
        for prop in active(group.children, project):
            project.properties[prop.name] = project.expand(prop.text.strip())
    got = {"include": [], "library": [], "natvis": [], "copy": [], "error": []}
    for group in active([c for c in root.children if c.name == "ItemDefinitionGroup"], project):
        for tool in active(group.children, project):
            for setting in active(tool.children, project):
                values = project.expand(setting.text.strip()).split(";")
                inherited = f"%({setting.name})"
                if inherited not in values:
                    problems.append(f"{platform}: {setting.name} drops the project's own ({inherited})")
                key = "include" if setting.name == "AdditionalIncludeDirectories" else "library"
                got[key] += [v for v in values if v != inherited]
    for group in active([c for c in root.children if c.name == "ItemGroup"], project):
        got["natvis"] += [project.expand(i.attributes["Include"]) for i in active(group.children, project)]
    for target in active([c for c in root.children if c.name == "Target"], project):
        for task in target.children:
            if task.name == "Copy":
                when = project.holds(task.attributes.get("Condition", ""))
                got["copy"].append((project.expand(task.attributes["SourceFiles"]),
                                    project.expand(task.attributes["DestinationFolder"]), when))
            else:
                got["error"].append(project.expand(task.attributes["Text"]))
    return got


def zip_names(folder):
    """The zip for each platform, named as the one of folder:
    brindle-<version>-win32 holds Win32, brindle-<version>-win64 x64."""
    stem = re.sub(r"win(32|64)$", "", os.path.basename(folder))
    return {"Win32": stem + "win32", "x64": stem + "win64"}


def check(folder, platform):
    """The problems of the sheet in the unpacked zip's folder, for the zip's
    platform; empty when it passes."""
    sheet = os.path.join(folder, "brindle.props")
    try:
        root = xml_lines.read(sheet)
    except ValueError as error:
        return [str(error)]
    problems = xml_lines.check_form(root, NAMESPACE, "Project", GRAMMAR, "brindle.props")

    # Every property read is the sheet's own or one MSBuild gives.
    defined = OUTSIDE_PROPERTIES | {p.name for g in root.children if g.name == "PropertyGroup" for p in g.children}
    texts = []
    for element in [root, *root.descendants()]:
        texts += [element.text] + list(element.attributes.values())
    for name in sorted(set(re.findall(r"\$\(([^)]*)\)", " ".join(texts))) - defined):
        problems.append(f"brindle.props reads the property $({name}), which nothing defines")
    # Every path in the zip's folder exists.
    for text in texts:
        for path in re.findall(r"\$\(%s\)([^;'\"\s]*)" % FOLDER_PROPERTY, text):
            if path and not os.path.exists(os.path.join(folder, path_of(path))):
                problems.append(f"brindle.props names {path}, which the zip lacks")
    if problems:
        return problems

    prefix = folder + "\\"
    for project_platform in PLATFORMS:
        try:
            got = evaluate(root, folder, project_platform, problems)
        except ValueError as error:
            problems.append(str(error))
            continue
        at = f"a {project_platform} project"
        if project_platform.lower() == platform.lower():
            expected = {"include": [prefix + "include"], "library": [prefix + "lib\\brindle.lib"],
                        "natvis": [prefix + "brindle.natvis"],
                        "copy": [(prefix + "bin\\brindle.dll", "<OutDir>\\", True),
                                 (prefix + "share\\brindle\\Colors.txt", "<OutDir>\\", True)],
                        "error": []}
        else:
            expected = {"include": [prefix + "include"], "library": [], "natvis": [prefix + "brindle.natvis"],
                        "copy": [], "error": got["error"][:1]}
            zip_name = zip_names(folder)[project_platform]
            if len(got["error"]) != 1 or zip_name not in got["error"][0]:
                problems.append(f"{at} is not stopped with a message naming {zip_name}: {got['error']}")
        for key, value in expected.items():
            if got[key] != value:
                problems.append(f"{at} gets {key} {got[key]}, not {value}")
    return problems


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    folder, platform = argv
    return check_runs.report(check(os.path.abspath(folder), platform),
                             f"{folder}/brindle.props: well-formed, its paths in the zip, "
                             "right for Win32 and x64 projects")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
