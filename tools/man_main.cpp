// Turns the program's --help text into its man page.
//
// The help text keeps a plain shape: "Usage:" and "  or:" lines, one summary
// line, paragraphs, "Heading:" lines and indented "  TERM   text" entries
// whose text goes on in lines indented further.
//
// Usage: zentarix --help | zx_make_man VERSION > zentarix.1
#include <cctype>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Makes text harmless to roff: a backslash becomes \e, and a hyphen becomes \- so that options
// print with a real minus sign.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    // A dot or an apostrophe at the start of a line would make roff read it as a request. The
    // zero-width \& in front prevents that, so ".wf" becomes "\&.wf".
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

bool starts(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// Counts spaces only; a tab counts as the start of the text.
std::size_t indent(const std::string& s) {
    std::size_t n = 0;
    while (n < s.size() && s[n] == ' ') ++n;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zx_make_man VERSION < HELP_TEXT\n");
        return 2;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(std::cin, line);) lines.push_back(line);
    std::size_t i = 0;
    std::vector<std::string> synopsis;
    for (; i < lines.size(); ++i) {
        // Both prefixes are 15 characters long, so substr(15) leaves what follows the program
        // name, with its leading space. The name is put back in bold further down.
        if (starts(lines[i], "Usage: zentarix")) synopsis.push_back(lines[i].substr(15));
        else if (starts(lines[i], "  or:  zentarix")) synopsis.push_back(lines[i].substr(15));
        else break;
    }
    // The second condition guards the read of the summary line just below.
    if (synopsis.empty() || i >= lines.size()) {
        std::fprintf(stderr, "zx_make_man: the help text has no usage lines\n");
        return 1;
    }
    std::string summary = lines[i++];
    if (!summary.empty() && summary.back() == '.') summary.pop_back();
    if (!summary.empty()) summary[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(summary[0])));

    std::string out = ".TH ZENTARIX 1 \"\" \"zentarix " + std::string(argv[1]) + "\" \"User Commands\"\n";
    out += ".SH NAME\nzentarix \\- " + escape(summary) + "\n.SH SYNOPSIS\n";
    for (std::size_t k = 0; k < synopsis.size(); ++k)
        out += (k ? ".br\n" : "") + std::string("\\fBzentarix\\fR") + escape(synopsis[k]) + "\n";
    out += ".SH DESCRIPTION\n";
    // True while text may go on without a new .PP. A blank line clears it, and headings and
    // entries set it, so the first paragraph after a heading gets no extra break.
    bool paragraph_open = false;
    for (; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) {
            paragraph_open = false;
            continue;
        }
        const std::size_t in = indent(line);
        // Taking the last character is fine here because empty lines were dealt with above.
        if (in == 0 && line.back() == ':') {
            std::string head = line.substr(0, line.size() - 1);
            for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            out += ".SH " + escape(head) + "\n";
            paragraph_open = true;
        } else if (in == 2) {
            // "  TERM   text": the term runs to the first run of two spaces.
            const std::size_t gap = line.find("  ", 2);
            // In "  --help   Show this" the gap is at 8, so the term is the six characters from 2,
            // "--help". Without a gap the whole rest of the line is the term, and its text comes
            // from the deeper lines.
            const std::string term = line.substr(2, gap == std::string::npos ? std::string::npos : gap - 2);
            out += ".TP\n\\fB" + escape(term) + "\\fR\n";
            if (gap != std::string::npos) out += escape(line.substr(line.find_first_not_of(' ', gap))) + "\n";
            paragraph_open = true;
        } else if (in > 2) {
            // Goes out as plain text without its indentation, so roff fills it into the entry
            // before it.
            out += escape(line.substr(in)) + "\n";
        } else {
            if (!paragraph_open) out += ".PP\n";
            out += escape(line) + "\n";
            paragraph_open = true;
        }
    }
    // Written only at the end, so the early error returns leave standard output empty.
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
