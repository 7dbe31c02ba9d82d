/*
 * Writes an item or a whole structure as a Graphviz digraph. PrintStructureDot walks the first
 * level, SecondLevelGraph draws what hangs below each entry, and ItemChain draws the items. Label
 * builds the HTML-like boxes and Graph writes statements straight to the stream, so Open must come
 * first and Close last. Names of nodes below the root are made from positions and table ports from
 * letters; an edge finds its end only if both sides build the same name.
 */
#include "dot_printer.h"

#include <string>
#include <vector>

#include "escape.h"
#include "item_text.h"

namespace brindle::viewer {
namespace {

constexpr const char* NodeColor = "#cfe2f3";
constexpr const char* TableColor = "#fce5cd";
constexpr const char* ItemColor = "#d9ead3";

// Letters go into HTML-like labels, where a raw ampersand or angle bracket would break the markup.
std::string Letter(char letter) { return HtmlText(std::string(1, letter)); }

// A box with a coloured title row and further rows of cells.
class Label {
public:
    // The outer pair of angle brackets marks an HTML-like label for Graphviz. Title, names and
    // values are inserted as they are, so callers escape them; colspan 2 lets the title span the
    // two cells of a Row.
    Label(const std::string& title, const char* color) {
        html_ = R"(<<table border="0" cellborder="1" cellspacing="0" cellpadding="3"><tr><td colspan="2" bgcolor=")" +
                std::string(color) + R"("><b>)" + title + "</b></td></tr>";
    }
    Label& Row(const std::string& name, const std::string& value) {
        html_ += R"(<tr><td align="left">)" + name + R"(</td><td align="left">)" + value + "</td></tr>";
        return *this;
    }
    // The port lets an edge attach to this row: "t0:s3" is the row with port s3 in node t0.
    Label& Slot(const std::string& port, const std::string& text) {
        html_ += R"(<tr><td colspan="2" port=")" + port + R"(">)" + text + "</td></tr>";
        return *this;
    }
    std::string Html() const { return html_ + "</table>>"; }

private:
    std::string html_;
};

std::string ItemLabel(const ItemView& item) {
    return Label(item.record, ItemColor)
        .Row("Id", item.idNull ? "null" : HtmlText(item.id))
        .Row("Code", std::to_string(item.code))
        .Row(item.third.name, HtmlText(ThirdFieldText(item.third)))
        .Html();
}

class Graph {
public:
    explicit Graph(std::ostream& out) : out_(out) {}

    void Open(const std::string& title) {
        out_ << "digraph brindle {\n"
             << "  graph [rankdir=LR, nodesep=0.15, ranksep=0.35, fontname=\"Helvetica\", labelloc=t, label=\"" << title
             << "\"];\n"
             << "  node [shape=plaintext, fontname=\"Helvetica\", fontsize=10];\n"
             << "  edge [fontname=\"Helvetica\", fontsize=8, arrowsize=0.6];\n";
    }
    void Close() { out_ << "}\n"; }

    // The label is written without quotes, so the caller brings the delimiters, either the angle
    // brackets of Label or its own double quotes.
    void Node(const std::string& name, const std::string& label) {
        out_ << "  " << name << " [label=" << label << "];\n";
    }
    // style lands right behind the closing quote of the label, so it must start with a comma when
    // it is not empty.
    void Edge(const std::string& from, const std::string& to, const std::string& label, const std::string& style = "") {
        out_ << "  " << from << " -> " << to << " [label=\"" << label << '"' << style << "];\n";
    }
    void SameRank(const std::vector<std::string>& names) {
        // With rankdir=LR one rank is a vertical column; fewer than two nodes need no alignment.
        if (names.size() < 2) return;
        out_ << "  { rank=same;";
        for (const std::string& name : names) out_ << ' ' << name << ';';
        out_ << " }\n";
    }

    // Nodes linked through Next, in one column. backLinked(k) says whether
    // node k's Prior is node k - 1: then one arrow shows both links.
    template <class BackLinked>
    void NextChain(const std::vector<std::string>& names, BackLinked backLinked) {
        for (std::size_t k = 1; k < names.size(); ++k) {
            if (backLinked(k)) {
                Edge(names[k - 1], names[k], "Next / Prior", ", dir=both, arrowtail=onormal");
            } else {
                Edge(names[k - 1], names[k], "Next");
            }
        }
        SameRank(names);
    }
    void NextChain(const std::vector<std::string>& names) {
        NextChain(names, [](std::size_t) { return false; });
    }

    // An item chain: the first item is reached from the anchor.
    void ItemChain(const std::vector<ItemView>& items, const std::string& prefix, const std::string& anchor,
                   const std::string& anchorLabel) {
        std::string previous;
        for (std::size_t k = 0; k < items.size(); ++k) {
            // Prefix i0_1 gives i0_1_0, i0_1_1 and so on. The items are not put in one rank, so
            // the chain runs left to right from its anchor.
            const std::string name = prefix + "_" + std::to_string(k);
            Node(name, ItemLabel(items[k]));
            if (k == 0) {
                Edge(anchor, name, anchorLabel);
            } else {
                Edge(previous, name, "Next");
            }
            previous = name;
        }
    }

private:
    std::ostream& out_;
};

std::string FirstName(std::size_t first) { return "n" + std::to_string(first); }
std::string SecondName(std::size_t first, std::size_t second) {
    return "l" + std::to_string(first) + "_" + std::to_string(second);
}
std::string Port(char letter) { return "s" + std::to_string(LetterSlot(letter)); }

// The second level below a first-level entry: a LetterNode chain, or the
// ItemTable with its used slots.
void SecondLevelGraph(Graph& graph, const FirstLevel& level, std::size_t first, const std::string& from,
                      const std::string& fromLabel, bool asTable) {
    if (asTable) {
        // A null table gets neither a box nor an edge.
        if (level.tableNull) return;
        const std::string table = "t" + std::to_string(first);
        Label label("ItemTable", TableColor);
        // The ports come from the same Port call that the item edges below use for their anchor.
        for (const SecondLevel& second : level.below) label.Slot(Port(second.letter), "slot " + Letter(second.letter));
        graph.Node(table, label.Html());
        graph.Edge(from, table, fromLabel);
        for (std::size_t k = 0; k < level.below.size(); ++k) {
            const SecondLevel& second = level.below[k];
            graph.ItemChain(second.items, "i" + std::to_string(first) + "_" + std::to_string(k),
                            table + ":" + Port(second.letter), "");
        }
        return;
    }
    std::vector<std::string> names;
    for (std::size_t k = 0; k < level.below.size(); ++k) {
        const SecondLevel& second = level.below[k];
        names.push_back(SecondName(first, k));
        graph.Node(names.back(), Label("LetterNode " + Letter(second.letter), NodeColor).Html());
        graph.ItemChain(second.items, "i" + std::to_string(first) + "_" + std::to_string(k), names.back(), "Items");
    }
    // The parent points only at the first LetterNode; the others are reached through Next. An
    // empty level leaves no front() to link to.
    if (!names.empty()) graph.Edge(from, names.front(), fromLabel);
    graph.NextChain(names);
}

} // namespace

void PrintItemDot(std::ostream& out, const ItemView& item) {
    Graph graph(out);
    graph.Open(item.record);
    graph.Node("item", ItemLabel(item));
    graph.Close();
}

void PrintStructureDot(std::ostream& out, const StructureView& structure, const std::string& call) {
    Graph graph(out);
    graph.Open(call);
    // Node copies the label text as it is, so an attribute can ride behind the quoted string:
    // shape=none replaces the default plaintext.
    graph.Node("root", "\"" + call + "\", shape=none");

    if (structure.firstIsTable) {
        Label label("LetterTable", TableColor);
        for (const FirstLevel& first : structure.first) label.Slot(Port(first.letter), "slot " + Letter(first.letter));
        graph.Node("table", label.Html());
        graph.Edge("root", "table", "");
        for (std::size_t k = 0; k < structure.first.size(); ++k) {
            const FirstLevel& first = structure.first[k];
            SecondLevelGraph(graph, first, k, "table:" + Port(first.letter), "", false);
        }
        graph.Close();
        return;
    }

    std::vector<std::string> names;
    for (std::size_t k = 0; k < structure.first.size(); ++k) {
        const FirstLevel& first = structure.first[k];
        // Filled in step with structure.first, so that prior->index can pick a name further down.
        names.push_back(FirstName(k));
        graph.Node(names.back(), Label(structure.firstForm + " " + Letter(first.letter), NodeColor).Html());
        SecondLevelGraph(graph, first, k, names.back(), structure.secondIsTable ? "Table" : "Letters",
                         structure.secondIsTable);
    }
    if (!names.empty()) graph.Edge("root", names.front(), "");
    const auto priorIs = [&structure](std::size_t node, std::size_t index) {
        const auto& prior = structure.first[node].prior;
        // False for a missing prior and for one that leads elsewhere than to a node.
        return prior && prior->to == PriorLink::To::Node && prior->index == index;
    };
    // NextChain asks from k = 1 on, so k - 1 does not wrap.
    graph.NextChain(names, [&priorIs](std::size_t k) { return priorIs(k, k - 1); });
    // Prior links that are not the reverse of a Next link get arrows of their own.
    for (std::size_t k = 0; k < structure.first.size(); ++k) {
        const auto& prior = structure.first[k].prior;
        // The test k > 0 stops k - 1 from wrapping at the first node. If node 2 has Prior 0, it
        // gets a dashed arrow to node 0; if node 1 has Prior 0, the two-headed arrow already shows
        // it. constraint=false keeps these arrows from affecting the ranks.
        if (prior && prior->to == PriorLink::To::Node && !(k > 0 && priorIs(k, k - 1))) {
            graph.Edge(names[k], names[prior->index], "Prior", ", style=dashed, constraint=false");
        }
    }
    graph.Close();
}

} // namespace brindle::viewer
