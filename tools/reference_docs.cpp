#include "reference_docs.h"

namespace hx {

std::string messages_reference(const std::vector<hxcli::MessageText>& catalog) {
    std::string out =
        "# Message texts\n"
        "\n"
        "<!-- Generated from data/messages/messages.txt by the docs target "
        "(cmake --build build/<preset> --target docs); do not edit. -->\n"
        "\n"
        "A design run reports each message in its results file as one line,\n"
        "`Message,<kind>;<number>;<component>;<value 1>;0;<value 2>;0,0`, the kind\n"
        "being Warning, Limit, Error, Suggestion or Note. The texts are the\n"
        "command line's: `hxmech run` prints each Error, Limit and Warning of the\n"
        "run after it, with the name of the part it concerns and the values in\n"
        "place in the job's units. Below, *v1* and *v2* stand for the two values,\n"
        "with their unit in US customary and in SI units where they have one.\n"
        "\n"
        "| No. | Message |\n"
        "|---:|---|\n";
    for (const hxcli::MessageText& m : catalog)
        out +=
            "| " + std::to_string(m.number) + " | " + hxcli::describe_message_text(m.text) + " |\n";
    out += "\n" + std::to_string(catalog.size()) + " message numbers.\n";
    return out;
}

}  // namespace hx
