#!/usr/bin/env python3
"""Checks brindle.props, the zip's property sheet for Visual Studio
projects, without MSBuild: it is well-formed XML of the MSBuild namespace,
using only the elements and properties it may; every path it names in the
zip's folder exists there; and its conditions, evaluated for the Debug and
Release configurations of a project's Win32 and x64 platforms and for an
ARM64 one, with the zip of the other platform unpacked beside this one or
not, give each configuration of a platform served that platform's include
folder, lib\\brindle.lib, natvis view, copies of brindle.dll, brindle.pdb
and Colors.txt into $(OutDir) and the debugger's working directory there
(unless the project set its own), and stop a configuration no sheet serves
with a message naming the zips there are.

The other platform's zip is laid out beside a copy of this one from its
sheet (OTHER_SHEET, made from the same template) and stand-ins for its
files.

usage: check_property_sheet.py FOLDER PLATFORM OTHER_SHEET
  FOLDER: the unpacked zip's folder; PLATFORM: Win32 or x64.
Exit status: 0 passed, 1 failed, 2 bad usage."""

import os
import re
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_runs  # noqa: E402
import xml_lines  # noqa: E402

NAMESPACE = "http://schemas.microsoft.com/developer/msbuild/2003"
PLATFORMS = ("Win32", "x64")
ZIP_PLATFORMS = {"Win32": "win32", "x64": "win64"}
CONFIGURATIONS = ("Debug", "Release")
UNSERVED_PLATFORM = "ARM64"

# The sheet's own properties, each named after its platform but one.
OWN_PROPERTIES = [f"Brindle{kind}_{p}" for kind in ("Folder", "Sheet") for p in PLATFORMS] + ["BrindleReportingSheet"]
GRAMMAR = {
    "Project": ({"PropertyGroup", "Import", "ItemDefinitionGroup", "ItemGroup", "Target"}, {"ToolsVersion"}),
    "PropertyGroup": (set(OWN_PROPERTIES) | {"LocalDebuggerWorkingDirectory"}, {"Condition"}),
    **{name: (set(), {"Condition"}) for name in OWN_PROPERTIES + ["LocalDebuggerWorkingDirectory"]},
    "Import": (set(), {"Project", "Condition"}),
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
OUTSIDE_PROPERTIES = {"MSBuildThisFileDirectory", "Platform", "OutDir", "LocalDebuggerWorkingDirectory"}
OUT_DIR = "<OutDir>\\"


def zip_name(folder, platform):
    """The zip of the platform, named as the one of folder:
    brindle-<version>-win32 holds Win32, brindle-<version>-win64 x64."""
    return re.sub(r"win(32|64)$", "", os.path.basename(folder)) + ZIP_PLATFORMS[platform]


def path_of(windows_path):
    return windows_path.replace("\\", "/")


class Project:
    """A project of one configuration as MSBuild evaluates it with the sheet
    imported: properties first, in the order of the files, then item
    definitions, items and targets with the properties as they ended."""

    def __init__(self, configuration, platform, own_properties):
        self.properties = {"Configuration": configuration, "Platform": platform, "OutDir": OUT_DIR,
                           **own_properties}
        self.late = []  # (element, the file's properties) of the second pass

    def expand(self, text, local=None):
        values = {**self.properties, **(local or {})}
        return re.sub(r"\$\(([A-Za-z_]\w*)\)", lambda m: values.get(m.group(1), ""), text)

    def holds(self, condition, local=None):
        """The value of a condition of the forms the sheet uses: 'a' == 'b',
        'a' != 'b', Exists('path') and !Exists('path') (a fresh output folder
        holds nothing), joined by and and or, in parentheses."""
        if not condition:
            return True
        expression = self.expand(condition, local)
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
                path = tokens[position + 2].strip("'")
                return not path.startswith(OUT_DIR) and os.path.exists(path_of(path)), position + 4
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

    def import_sheet(self, path, imported):
        """The first pass over a sheet: its properties and imports."""
        path = os.path.normpath(path_of(path))
        if path in imported:
            return
        imported.add(path)
        if not os.path.isfile(path):
            raise ValueError(f"imports {path}, which is not there")
        root = xml_lines.read(path)
        local = {"MSBuildThisFileDirectory": os.path.dirname(path) + "\\"}
        for element in root.children:
            if not self.holds(element.attributes.get("Condition", ""), local):
                continue
            if element.name == "PropertyGroup":
                for prop in element.children:
                    if self.holds(prop.attributes.get("Condition", ""), local):
                        self.properties[prop.name] = self.expand(prop.text.strip(), local)
            elif element.name == "Import":
                self.import_sheet(self.expand(element.attributes["Project"], local), imported)
            else:
                self.late.append((element, local))

    def outcome(self, problems):
        """What the configuration gets: include folders, libraries, natvis
        files, copies (source, destination, done), errors and the debugger's
        working directory."""
        got = {"include": [], "library": [], "natvis": [], "copy": [], "error": [],
               "working directory": self.properties.get("LocalDebuggerWorkingDirectory", "")}
        for element, local in self.late:
            if element.name == "ItemDefinitionGroup":
                for tool in element.children:
                    for setting in tool.children:
                        if not self.holds(setting.attributes.get("Condition", ""), local):
                            continue
                        values = self.expand(setting.text.strip(), local).split(";")
                        inherited = f"%({setting.name})"
                        if inherited not in values:
                            problems.append(f"{setting.name} drops the project's own ({inherited})")
                        key = "include" if setting.name == "AdditionalIncludeDirectories" else "library"
                        got[key] += [v for v in values if v != inherited]
            elif element.name == "ItemGroup":
                got["natvis"] += [self.expand(i.attributes["Include"], local) for i in element.children
                                  if self.holds(i.attributes.get("Condition", ""), local)]
            elif element.name == "Target":
                for task in element.children:
                    if not self.holds(task.attributes.get("Condition", ""), local):
                        continue
                    if task.name == "Copy":
                        got["copy"].append((self.expand(task.attributes["SourceFiles"], local),
                                            self.expand(task.attributes["DestinationFolder"], local)))
                    else:
                        got["error"].append(self.expand(task.attributes["Text"], local))
        return got


def lay_out(folder, platform, other_sheet, scratch, with_other):
    """The zip's folder (its files linked) and, with_other, the other
    platform's beside it in scratch; gives both folders."""
    other_platform = PLATFORMS[1 - PLATFORMS.index(platform)]
    copy = os.path.join(scratch, os.path.basename(folder))
    other = os.path.join(scratch, zip_name(folder, other_platform))
    os.makedirs(copy, exist_ok=True)
    for name in os.listdir(folder):
        if not os.path.lexists(os.path.join(copy, name)):
            os.symlink(os.path.join(folder, name), os.path.join(copy, name))
    if with_other:
        for path in ("bin/brindle.dll", "bin/brindle.pdb", "lib/brindle.lib", "include/brindle.h",
                     "share/brindle/Colors.txt", "brindle.natvis"):
            if path.endswith(".pdb") and not os.path.exists(os.path.join(folder, path)):
                continue
            os.makedirs(os.path.dirname(os.path.join(other, path)), exist_ok=True)
            with open(os.path.join(other, path), "w", encoding="ascii") as file:
                file.write(f"{other_platform} {path}\n")
        with open(other_sheet, encoding="utf-8") as source, \
                open(os.path.join(other, "brindle.props"), "w", encoding="utf-8") as target:
            target.write(source.read())
    return copy, other


def form_problems(sheet, folder):
    """The sheet's form: its elements, the properties it reads and the paths
    it names in its folder."""
    try:
        root = xml_lines.read(sheet)
    except ValueError as error:
        return [str(error)]
    problems = xml_lines.check_form(root, NAMESPACE, "Project", GRAMMAR, "brindle.props")
    texts = []
    for element in [root, *root.descendants()]:
        texts += [element.text] + list(element.attributes.values())
    defined = OUTSIDE_PROPERTIES | set(OWN_PROPERTIES)
    for name in sorted(set(re.findall(r"\$\(([^)]*)\)", " ".join(texts))) - defined):
        problems.append(f"brindle.props reads the property $({name}), which nothing defines")
    for text in texts:
        for path in re.findall(r"\$\(BrindleFolder_\w+\)([^;'\"\s]*)", text):
            if path and path != "bin\\brindle.pdb" and not os.path.exists(os.path.join(folder, path_of(path))):
                problems.append(f"brindle.props names {path}, which the zip lacks")
    return problems


def expected_outcome(folder, platform):
    """What a configuration of the platform gets from the zip's folder."""
    prefix = folder + "\\"
    copies = [(prefix + "bin\\brindle.dll", OUT_DIR)]
    if os.path.exists(os.path.join(folder, "bin", "brindle.pdb")):
        copies.append((prefix + "bin\\brindle.pdb", OUT_DIR))
    copies.append((prefix + "share\\brindle\\Colors.txt", OUT_DIR))
    return {"include": [prefix + "include"], "library": [prefix + "lib\\brindle.lib"],
            "natvis": [prefix + "brindle.natvis"], "copy": copies, "error": [], "working directory": OUT_DIR}


def stopped(got, names, at, problems):
    """A configuration stopped with one message naming the zips given, and
    given nothing else."""
    if len(got["error"]) != 1 or not all(name in got["error"][0] for name in names):
        problems.append(f"{at} is not stopped with one message naming {', '.join(names)}: {got['error']}")
    for key in ("include", "library", "natvis", "copy"):
        if got[key]:
            problems.append(f"{at} gets {key} {got[key]}, and no Brindle serves it")


def check(folder, platform, other_sheet):
    """The problems of the sheet in the unpacked zip's folder, for the zip's
    platform; empty when it passes."""
    sheet = os.path.join(folder, "brindle.props")
    problems = form_problems(sheet, folder)
    if problems:
        return problems
    other_platform = PLATFORMS[1 - PLATFORMS.index(platform)]
    for with_other in (True, False):
        with tempfile.TemporaryDirectory() as scratch:
            copy, other = lay_out(folder, platform, other_sheet, scratch, with_other)
            folders = {platform: copy, other_platform: other}
            beside = "with" if with_other else "without"
            imports = [(platform, {}), (platform, {"LocalDebuggerWorkingDirectory": "C:\\mine\\"})]
            if with_other:
                imports.append((other_platform, {}))
            for imported, set_before in imports:
                for project_platform in PLATFORMS + (UNSERVED_PLATFORM,):
                    for configuration in CONFIGURATIONS:
                        at = (f"{configuration}|{project_platform}, importing the {imported} sheet, "
                              f"{beside} the other zip beside it" + (" and a working directory" if set_before else ""))
                        project = Project(configuration, project_platform, set_before)
                        try:
                            project.import_sheet(os.path.join(folders[imported], "brindle.props"), set())
                            got = project.outcome(problems)
                        except ValueError as error:
                            problems.append(f"{at}: {error}")
                            continue
                        if project_platform == UNSERVED_PLATFORM:
                            stopped(got, [zip_name(folder, p) for p in PLATFORMS], at, problems)
                        elif project_platform == platform or with_other:
                            expected = expected_outcome(folders[project_platform], project_platform)
                            if set_before:
                                expected["working directory"] = set_before["LocalDebuggerWorkingDirectory"]
                            for key, value in expected.items():
                                if got[key] != value:
                                    problems.append(f"{at} gets {key} {got[key]}, not {value}")
                        else:
                            stopped(got, [zip_name(folder, project_platform)], at, problems)
    return sorted(set(problems), key=problems.index)


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    folder, platform, other_sheet = argv
    return check_runs.report(check(os.path.abspath(folder), platform, os.path.abspath(other_sheet)),
                             f"{folder}/brindle.props: well-formed, its paths in the zip, right for Debug and "
                             "Release of Win32 and x64 with either zip or both, stopping ARM64")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
