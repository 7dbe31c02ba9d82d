"""Reading the zip's XML files (brindle.props, brindle.natvis) into plain
element trees that keep each element's line, so that a problem is reported
at its place in the file, and checking that every element is one its
format allows, with only the attributes it allows."""

import xml.parsers.expat
from dataclasses import dataclass, field


@dataclass
class Element:
    namespace: str
    name: str
    attributes: dict
    line: int
    children: list = field(default_factory=list)
    text: str = ""

    def descendants(self):
        """The elements inside this one, in document order."""
        for child in self.children:
            yield child
            yield from child.descendants()


def read(path):
    """The root element of the file; raises ValueError, with the line, when
    the file is not well-formed XML."""
    parser = xml.parsers.expat.ParserCreate(namespace_separator=" ")
    stack = []
    root = []

    def start(tag, attributes):
        namespace, _, name = tag.rpartition(" ")
        element = Element(namespace, name, dict(attributes), parser.CurrentLineNumber)
        (stack[-1].children if stack else root).append(element)
        stack.append(element)

    def end(_tag):
        stack.pop()

    def text(data):
        if stack:
            stack[-1].text += data

    parser.StartElementHandler = start
    parser.EndElementHandler = end
    parser.CharacterDataHandler = text
    with open(path, "rb") as file:
        try:
            parser.ParseFile(file)
        except xml.parsers.expat.ExpatError as error:
            raise ValueError(f"{path}:{error.lineno}: not well-formed XML: {error}") from None
    return root[0]


def check_form(root, namespace, root_name, grammar, where):
    """Problems of the tree against grammar, {element: (children, attributes)}:
    the root named root_name, every element in namespace, a child its parent
    allows, with attributes it allows."""
    problems = []

    def visit(element, allowed):
        at = f"{where}:{element.line}"
        if element.namespace != namespace:
            problems.append(f"{at}: <{element.name}> is not in the namespace {namespace}")
        if element.name not in allowed:
            problems.append(f"{at}: <{element.name}> does not belong here")
            return
        children, attributes = grammar[element.name]
        for attribute in element.attributes:
            if attribute not in attributes:
                problems.append(f"{at}: <{element.name}> has no attribute {attribute}")
        for child in element.children:
            visit(child, children)

    visit(root, {root_name})
    return problems
