/*
 * Turns the notation into code text in one pass from left to right, without checking its grammar,
 * so brackets need not balance. A recognised sign becomes one token: ":O" with the operator's
 * number, or ":D" with digits or the letter r or c. The branches are tried in order, longer words
 * first.
 */
#include "table/function_notation.h"

#include "engine/code_text.h"

namespace zx {

namespace {

void op(std::u16string& out, Op code) {
    out += u":O";
    for (char ch : std::to_string(+code)) out += static_cast<char16_t>(ch);
}

}  // namespace

std::u16string table_code(std::string_view s) {
    std::u16string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const char ch = s[i];
        const bool bracket_next = i + 1 < s.size() && s[i + 1] == '(';
        // Must come before the test for a lone r or c, or "rMax" would give ":Dr" and lose its
        // other letters. i moves on by 3 and the loop adds the fourth.
        if (s.substr(i, 4) == "rMax" || s.substr(i, 4) == "cMax") {
            op(out, s[i] == 'r' ? Op::TableRMax : Op::TableCMax);
            i += 3;
        } else if ((ch >= '0' && ch <= '9') || ch == '.') {
            out += u":D";
            while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.')) out += static_cast<char16_t>(s[i++]);
            // The run stops one past its last digit, so i steps back to offset the loop's own
            // step. "12.5" becomes the single token ":D12.5".
            --i;
        } else if (ch == 'r' || ch == 'c') {
            if (bracket_next) op(out, ch == 'r' ? Op::TableR : Op::TableC);
            else out += ch == 'r' ? u":Dr" : u":Dc";
        } else {
            switch (ch) {
                case 'D': op(out, Op::TableD); break;
                case 'B': op(out, Op::TableB); break;
                case 'F': op(out, Op::TableF); break;
                case 'R': op(out, Op::TableRR); break;
                case 'C': op(out, Op::TableCC); break;
                case 'S': op(out, Op::Sum); break;
                case '(': op(out, Op::Open); break;
                case ')': op(out, Op::Close); break;
                case ',': op(out, Op::Comma); break;
                case '=': op(out, Op::Equals); break;
                case '+': op(out, Op::Plus); break;
                case '-': op(out, Op::Minus); break;
                case '*': op(out, Op::Times); break;
                case '/': op(out, Op::Divide); break;
                case '^': op(out, Op::Power); break;
                default: break;
            }
        }
    }
    return out;
}

}  // namespace zx
