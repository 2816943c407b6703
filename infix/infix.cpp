/*
 * Translates infix text into the calculator's code text, a string of tokens that start with a
 * colon and a kind letter, and back. Reader makes one pass, writing codes as it goes; what must
 * follow later, such as a root behind its bracket, waits on a stack of open brackets. The kind of
 * the last token decides whether a minus is a sign, and the first failure ends the reading with a
 * message and column. Writer splits code into tokens and spells them from the same name table, or
 * gives nothing when a token has no spelling.
 */
#include "infix/infix.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/code_text.h"

namespace zx {

namespace {

// How a name or symbol enters the code text.
enum class Form {
    Call,      // name( : the code and its opening bracket, as the function keys insert them
    Bound,     // sum( var, low, up, expr ): the code, the variable, the bracket
    Postfix,   // after an operand the bare code; name(...) and √x put it after the operand
    Prefix,    // the bare code before what follows (e^x, 10^x, det, not, norm)
    Binary,    // an operator between two operands
    After,     // a bare code after its operand (!, %, ², °, ...)
};

struct Name {
    std::u16string_view text;
    int code;
    Form form;
    // log(2,8) becomes :O16:O36:D2:O41:D8:O37, while binom(5,2) puts :O44 and beta(2,3) puts :O47
    // between the arguments.
    int comma = 41;  // the separator token inside a Call's brackets
    int lead = 0;    // a Call's bracket without a code of its own ("binom(") has code 0
};

// Names and symbols; the first spelling of a code is the one the writer uses.
constexpr std::array kNames = {
    Name{u"sin", 24, Form::Call},    Name{u"cos", 25, Form::Call},      Name{u"tan", 26, Form::Call},
    Name{u"asin", 27, Form::Call},   Name{u"arcsin", 27, Form::Call},   Name{u"acos", 28, Form::Call},
    Name{u"arccos", 28, Form::Call}, Name{u"atan", 29, Form::Call},     Name{u"arctan", 29, Form::Call},
    Name{u"sinh", 30, Form::Call},   Name{u"cosh", 31, Form::Call},     Name{u"tanh", 32, Form::Call},
    Name{u"asinh", 33, Form::Call},  Name{u"arsinh", 33, Form::Call},   Name{u"acosh", 34, Form::Call},
    Name{u"arcosh", 34, Form::Call}, Name{u"atanh", 35, Form::Call},    Name{u"artanh", 35, Form::Call},
    Name{u"sec", 67, Form::Call},    Name{u"csc", 68, Form::Call},      Name{u"ctn", 69, Form::Call},
    Name{u"cot", 69, Form::Call},    Name{u"asec", 70, Form::Call},     Name{u"acsc", 71, Form::Call},
    Name{u"actn", 72, Form::Call},   Name{u"acot", 72, Form::Call},     Name{u"sech", 73, Form::Call},
    Name{u"csch", 74, Form::Call},   Name{u"ctnh", 75, Form::Call},     Name{u"coth", 75, Form::Call},
    Name{u"asech", 76, Form::Call},  Name{u"acsch", 77, Form::Call},    Name{u"actnh", 78, Form::Call},
    Name{u"acoth", 78, Form::Call},  Name{u"ctan", 69, Form::Call},     Name{u"actan", 72, Form::Call},
    Name{u"ctanh", 75, Form::Call},  Name{u"arcsinh", 33, Form::Call},  Name{u"arccosh", 34, Form::Call},
    Name{u"arctanh", 35, Form::Call},  Name{u"log", 16, Form::Call},      Name{u"lg", 16, Form::Call},
    Name{u"log10", 16, Form::Call},  Name{u"ln", 17, Form::Call},       Name{u"si", 48, Form::Call},
    Name{u"gamma", 149, Form::Call}, Name{u"\u0393", 149, Form::Call},  Name{u"pdf", 49, Form::Call},
    Name{u"cdf", 50, Form::Call},    Name{u"icdf", 51, Form::Call},     Name{u"N", 52, Form::Call},
    Name{u"t", 53, Form::Call},      Name{u"chi2", 54, Form::Call},     Name{u"F", 55, Form::Call},
    Name{u"prob", 106, Form::Call},  Name{u"frac", 90, Form::Call},
    Name{u"binom", 0, Form::Call, 44},  Name{u"nCr", 0, Form::Call, 44},
    Name{u"beta", 46, Form::Call, 47},  Name{u"B", 46, Form::Call, 47},
    Name{u"sum", 144, Form::Bound},  Name{u"\u2211", 144, Form::Bound}, Name{u"prod", 145, Form::Bound},
    Name{u"\u220F", 145, Form::Bound}, Name{u"int", 146, Form::Bound},  Name{u"\u222B", 146, Form::Bound},
    Name{u"der", 147, Form::Bound},  Name{u"diff", 147, Form::Bound},
    Name{u"sqrt", 10, Form::Postfix}, Name{u"\u221A", 10, Form::Postfix}, Name{u"cbrt", 11, Form::Postfix},
    Name{u"\u221B", 11, Form::Postfix}, Name{u"abs", 42, Form::Postfix}, Name{u"inv", 142, Form::Postfix},
    Name{u"trans", 139, Form::Postfix},
    Name{u"exp", 19, Form::Prefix},  Name{u"exp10", 18, Form::Prefix},  Name{u"det", 45, Form::Prefix},
    Name{u"not", 23, Form::Prefix},  Name{u"norm", 143, Form::Prefix},
    Name{u"cpl", 83, Form::After},
    Name{u"+", 1, Form::Binary},     Name{u"-", 2, Form::Binary},       Name{u"\u2212", 2, Form::Binary},
    Name{u"*", 3, Form::Binary},     Name{u"\u00D7", 3, Form::Binary},  Name{u"\u00B7", 3, Form::Binary},
    Name{u"/", 4, Form::Binary},     Name{u"\u00F7", 4, Form::Binary},  Name{u"^", 15, Form::Binary},
    Name{u"root", 12, Form::Binary}, Name{u"mod", 43, Form::Binary},    Name{u"and", 20, Form::Binary},
    Name{u"or", 21, Form::Binary},   Name{u"xor", 22, Form::Binary},    Name{u"nand", 84, Form::Binary},
    Name{u"nor", 85, Form::Binary},  Name{u"nxor", 86, Form::Binary},   Name{u"shl", 79, Form::Binary},
    Name{u"rtr", 80, Form::Binary},  Name{u"shr", 81, Form::Binary},    Name{u"rtl", 82, Form::Binary},
    Name{u"\u2220", 64, Form::Binary}, Name{u"dot", 140, Form::Binary}, Name{u"cross", 141, Form::Binary},
    Name{u"!", 9, Form::After},      Name{u"%", 8, Form::After},        Name{u"\u00B2", 13, Form::After},
    Name{u"\u00B3", 14, Form::After}, Name{u"\u207B\u00B9", 7, Form::After}, Name{u"\u00B1", 6, Form::After},
    Name{u"\u00B0", 87, Form::After}, Name{u"'", 88, Form::After},      Name{u"\"", 89, Form::After},
};

// The names by their first character (non-ASCII characters share bucket 0).
struct NameIndex {
    // The pointers stay valid because kNames lives as long as the program.
    std::array<std::vector<const Name*>, 128> buckets;
    NameIndex() {
        // Every spelling in the table needs at least one character, since text[0] picks the
        // bucket.
        for (const Name& n : kNames) buckets[bucket(n.text[0])].push_back(&n);
    }
    // √ and ² both land in bucket 0; that costs a longer search but no wrong match, because
    // find_name compares the whole text.
    static std::size_t bucket(char16_t c) { return c < 128 ? c : 0; }
};

const Name* find_name(std::u16string_view text) {
    static const NameIndex index;
    if (text.empty()) return nullptr;
    for (const Name* n : index.buckets[NameIndex::bucket(text[0])])
        if (n->text == text) return n;
    return nullptr;
}

// Asks for code and form together, so the writer can try one form after another and treat each in
// its own way.
const Name* name_of_code(int code, Form form) {
    for (const Name& n : kNames)
        if (n.code == code && n.form == form) return &n;
    return nullptr;
}

bool base_mode(DataMode m) { return m == DataMode::Hex || m == DataMode::Bin || m == DataMode::Oct; }

// The codes the keys refuse in a data mode (function pages and mode rows).
bool refused(int code, DataMode mode) {
    auto in = [&](int lo, int hi) { return code >= lo && code <= hi; };
    // Among others this takes out the trigonometric and hyperbolic functions (24..35, 67..78) and
    // sum, prod, int and der (144..147).
    if (base_mode(mode)) return code == 7 || code == 8 || in(24, 35) || code == 48 || in(67, 78) || code == 64 ||
                                in(139, 149) || in(49, 55) || code == 106 || code == 90 || code == 45;
    // The matrix type keeps det, trans, dot and inv (45, 139, 140, 142) but refuses cross and norm
    // (141, 143).
    if (mode == DataMode::Mtx)
        return in(48, 55) || code == 63 || code == 64 || code == 90 || code == 106 || in(144, 147) ||
               code == 141 || code == 143;
    // The last range stops at 148, so gamma, 149, stays available with complex numbers.
    if (mode == DataMode::Cpl)
        return code == 43 || code == 45 || in(48, 55) || code == 90 || code == 106 || in(139, 148);
    // The vector type is the counterpart of the matrix one: dot, cross and norm stay, while det,
    // trans and inv go.
    if (mode == DataMode::Vct) return code == 64 || code == 45 || code == 139 || code == 142;
    // Decimal: the mode rows of the other modes are not there.
    return code == 64 || code == 45 || in(139, 143);
}

bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }
// The underscore counts as a letter, so a_b is read as one word and reported whole as an unknown
// name.
bool is_letter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; }
bool is_space(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

std::u16string decimal(int n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

// ":O<code>", made once for every code.
const std::u16string& op(int code) {
    // Holds codes 0..149, and 149 (gamma) is the highest in kNames. The index is used as it comes,
    // so a name with a higher code needs a larger array here.
    static const auto texts = [] {
        std::array<std::u16string, 150> t;
        for (int c = 0; c < 150; ++c) t[static_cast<std::size_t>(c)] = u":O" + decimal(c);
        return t;
    }();
    return texts[static_cast<std::size_t>(code)];
}

// What was written last, which settles how the next symbol reads. After Operand a minus subtracts;
// after anything else it is a sign, and after Operator that sign also gets a bracket of its own.
// Codes that complete an operand, such as ! or a closing bracket, count as Operand.
enum class Prev { Start, Operand, Operator, Open, Comma };

// A bracket that is still open, with what its close will need. For sqrt(9) the suffix is :O10, so
// the text becomes :O36:D9:O37:O10, the root behind its operand.
struct Bracket {
    bool brace = false;
    bool sign = false;        // a "(" the reader put around a minus after an operator
    int comma = 0;            // separator token inside, 0 when none is allowed
    std::u16string suffix;    // code written after the closing bracket
    int column = 0;
    bool vector = false;      // written as braces; the suffix is the closing brace
};

// Reads one text per object, since the fields carry the state and run() moves the result out.
// step() handles one item at a time; everything it writes goes through emit or emit_operand,
// except closing brackets and the brackets put around signs, which are appended to out_ directly.
class Reader {
public:
    Reader(std::u16string_view text, DataMode mode, bool complete) : s_(text), mode_(mode), complete_(complete) {}

    InfixResult run() {
        out_.reserve(4 * s_.size() + 16);
        stack_.reserve(8);
        while (ok_) {
            while (i_ < s_.size() && is_space(s_[i_])) ++i_;
            if (i_ >= s_.size()) break;
            step();
        }
        if (ok_) {
            // A sign bracket open at the end of the text is closed before the stack is checked, or
            // it would be reported as unclosed: 2*-3 becomes :D2:O3:O36:O2:D3:O37.
            close_signs();
            if (pending_ && ok_) fail(static_cast<int>(s_.size()) + 1, name_text(pending_) + u" needs a number or a bracket");
        }
        if (ok_ && complete_) {
            // The first entry is the outermost bracket, so 2*(3+(4 is reported at column 3, not 6.
            for (const Bracket& b : stack_) {
                fail(b.column, std::u16string(b.brace ? u"the brace" : u"the bracket") + u" opened here is not closed");
                break;
            }
        }
        if (ok_ && !complete_) {
            // A part may leave a plain bracket open for later text to close, but not one that owes
            // a suffix: the suffix is known only to this stack, so sqrt(9 would lose its root. A
            // vector's suffix is just the closing brace, so that one may stay open.
            for (const Bracket& b : stack_)
                if (!b.suffix.empty() && !b.vector) {
                    fail(b.column, u"the bracket opened here is not closed");
                    break;
                }
        }
        InfixResult r;
        r.ok = ok_;
        // Handed over only on success, so a caller cannot pick up half a code text.
        if (ok_) r.code = std::move(out_);
        r.column = column_;
        r.message = std::move(message_);
        return r;
    }

private:
    int col() const { return static_cast<int>(i_) + 1; }

    // column: index + 1. No character outside the first plane is ever read,
    // so up to the first failure UTF-16 units and characters agree.
    void fail(int column, const std::u16string& why) {
        // The first failure wins; a later one cannot replace its column and message.
        if (!ok_) return;
        ok_ = false;
        column_ = column;
        message_ = why + u" at column " + decimal(column);
    }

    static std::u16string name_text(const Name* n) { return u"\"" + std::u16string(n->text) + u"\""; }

    // unit: j, i or k, which the equals key joins to a number just before
    // them ("2j"); nothing that would join may follow them.
    void emit_operand(const std::u16string& token, bool number, bool unit = false) {
        // A unit may follow a number, as in 2j, but no second unit, and a number may follow
        // neither: 2 3, j 2 and i j all fail here.
        if ((number && prev_number_) || (unit && prev_unit_)) {
            fail(start_ + 1, u"a number cannot follow a number");
            return;
        }
        out_ += token;
        prev_ = Prev::Operand;
        prev_number_ = number || unit;
        prev_unit_ = unit;
        // A waiting √ gets its code once its operand is out, so √9 gives :D9:O10. The number flags
        // are cleared because the root code now separates this number from what follows.
        if (pending_) {
            out_ += op(pending_->code);
            pending_ = nullptr;
            prev_number_ = prev_unit_ = false;
        }
    }

    void emit(const std::u16string& token, Prev now) {
        // What is written through here is not a plain operand. In √sin(1) the letter s passes
        // operand_follows, but a function's bracket arrives and the root has nothing to take.
        if (pending_) {
            fail(start_ + 1, name_text(pending_) + u" needs a number or a bracket");
            return;
        }
        out_ += token;
        prev_ = now;
        prev_number_ = prev_unit_ = false;
    }

    // The bracket the reader opened for a minus after an operator ends with
    // its operand: at the next operator that binds less than a product.
    void close_signs() {
        // A loop, because 2*-3*-4 has two sign brackets open at its end. It stops at the first
        // bracket that the text itself opened.
        while (!stack_.empty() && stack_.back().sign) {
            stack_.pop_back();
            out_ += op(37);
        }
    }

    // Takes the spaces and the bracket when there is one, and otherwise leaves i_ alone so that
    // the caller can try another reading.
    bool open_bracket_follows() {
        std::size_t j = i_;
        while (j < s_.size() && is_space(s_[j])) ++j;
        if (j < s_.size() && s_[j] == u'(') {
            i_ = j + 1;
            return true;
        }
        return false;
    }

    // A number, a name or π comes next (after spaces).
    bool operand_follows() const {
        std::size_t j = i_;
        while (j < s_.size() && is_space(s_[j])) ++j;
        return j < s_.size() && (is_digit(s_[j]) || is_letter(s_[j]) || s_[j] == u'.' || s_[j] == u'\u03C0');
    }

    // A comma at the level of the bracket just opened, before it closes.
    bool comma_inside() const {
        // i_ is already behind the bracket, so its own close takes depth from 0 to -1 and ends the
        // search. In ((1,2)) the outer bracket therefore finds no comma and stays plain, while the
        // inner one becomes the vector.
        int depth = 0;
        for (std::size_t j = i_; j < s_.size(); ++j) {
            const char16_t c = s_[j];
            if (c == u'(' || c == u'{') ++depth;
            else if ((c == u')' || c == u'}') && --depth < 0) return false;
            else if (c == u',' && depth == 0) return true;
        }
        return false;
    }

    void push(Bracket b) {
        // i_ has moved past the bracket by now, but start_ still marks the item's first character,
        // so an unclosed sqrt( is reported at its s.
        b.column = start_ + 1;
        stack_.push_back(std::move(b));
    }

    void step() {
        // Stays at the item's first unit while the branches below move i_ on; error columns are
        // taken from it.
        start_ = static_cast<int>(i_);
        const char16_t c = s_[i_];
        // In the integer modes digits go to word() as well, because a hexadecimal number such as
        // 1f mixes digits and letters.
        if (base_mode(mode_) ? (is_digit(c) || is_letter(c)) : is_letter(c)) return word();
        if (!base_mode(mode_) && (is_digit(c) || c == u'.')) return number();
        switch (c) {
        case u'(':
            ++i_;
            // (1,2,3) in the vector type is the vector the result line shows:
            // the keys write it in braces.
            if (mode_ == DataMode::Vct && comma_inside()) {
                // (1,2,3) becomes :O38:D1:O41:D2:O41:D3:O39. The brace flag stays false because
                // the text must still close it with a round bracket; the suffix then supplies the
                // closing brace.
                push(Bracket{false, false, 41, op(39), 0, true});
                return emit(op(38), Prev::Open);
            }
            push(Bracket{false, false, plain_comma(), {}, 0});
            return emit(op(36), Prev::Open);
        case u')':
        case u'}': return close(c);
        case u'{':
            if (mode_ != DataMode::Mtx && mode_ != DataMode::Vct)
                return fail(col(), u"braces are read only in the matrix and vector data types");
            ++i_;
            push(Bracket{true, false, 41, {}, 0});
            return emit(op(38), Prev::Open);
        case u',':
        case u'|': return separator(c);
        case u'\u03C0':
            ++i_;
            // Not flagged as a number, so 2π is accepted and gives :D2:DG16.
            return emit_operand(u":DG16", false);
        default: break;
        }
        // Symbols, longest first ("**" before "*", "⁻¹").
        if (c == u'*' && i_ + 1 < s_.size() && s_[i_ + 1] == u'*') {
            i_ += 2;
            // The result is used without a null check, here and for ⁻¹ below, so both spellings
            // must stay in kNames.
            return apply(*find_name(u"^"));
        }
        if (c == u'\u207B' && i_ + 1 < s_.size() && s_[i_ + 1] == u'\u00B9') {
            i_ += 2;
            return apply(*find_name(u"\u207B\u00B9"));
        }
        // Γ, ∑ and ∫ arrive here too, since is_letter knows only ASCII letters.
        if (const Name* n = find_name(s_.substr(i_, 1))) {
            ++i_;
            return apply(*n);
        }
        // A character outside the first plane takes two units; quoting one of them would put half
        // a character into the message.
        const bool pair = c >= 0xD800 && c <= 0xDBFF && i_ + 1 < s_.size() && s_[i_ + 1] >= 0xDC00 && s_[i_ + 1] <= 0xDFFF;
        fail(col(), u"cannot read \"" + std::u16string(s_.substr(i_, pair ? 2 : 1)) + u"\"");
    }

    // The separator for a comma in a plain bracket or outside all brackets. A 0 makes separator()
    // refuse it, so (1,2) in the decimal type fails at column 3.
    int plain_comma() const { return (mode_ == DataMode::Mtx || mode_ == DataMode::Cpl) ? 41 : 0; }

    void close(char16_t c) {
        // In (2*-3) the sign bracket is on top of the stack; it has to go before the typed bracket
        // can be matched.
        close_signs();
        const bool brace = c == u'}';
        if (stack_.empty()) {
            // A part may close a bracket that was opened before it, so the close is written
            // without a partner.
            if (!complete_ && !pending_) {
                ++i_;
                return emit(op(brace ? 39 : 37), Prev::Operand);
            }
            return fail(col(), std::u16string(u"there is no ") + (brace ? u"brace" : u"bracket") + u" to close");
        }
        if (stack_.back().brace != brace)
            return fail(col(), std::u16string(u"\"") + c + u"\" does not match the " +
                                   (stack_.back().brace ? u"brace" : u"bracket") + u" opened at column " +
                                   decimal(stack_.back().column));
        if (pending_) return fail(col(), name_text(pending_) + u" needs a number or a bracket");
        // Moved out before the pop, since the suffix is still needed below.
        const Bracket b = std::move(stack_.back());
        stack_.pop_back();
        ++i_;
        if (b.vector) out_ += b.suffix;  // the closing brace
        else out_ += op(brace ? 39 : 37) + b.suffix;
        prev_ = Prev::Operand;
        prev_number_ = prev_unit_ = false;
    }

    void separator(char16_t c) {
        // In F(2*-3,4) the comma belongs to F, but the sign bracket lies above it with no
        // separator of its own, so the comma would be refused.
        close_signs();
        const Bracket* top = stack_.empty() ? nullptr : &stack_.back();
        if (c == u',') {
            // The innermost open bracket decides: in binom(5,log(2,8)) the first comma becomes
            // :O44 and the second :O41.
            const int code = top ? top->comma : plain_comma();
            if (code == 0) return fail(col(), u"a comma is read only inside braces or a function's brackets");
            ++i_;
            return emit(op(code), Prev::Comma);
        }
        // The matrix type also takes the row separator outside braces; the vector type takes it
        // only directly inside a brace.
        if (!(top && top->brace) && mode_ != DataMode::Mtx)
            return fail(col(), u"\"|\" separates the rows of a matrix inside braces");
        ++i_;
        emit(op(40), Prev::Comma);
    }

    void number() {
        std::size_t j = i_;
        while (j < s_.size() && is_digit(s_[j])) ++j;
        if (j < s_.size() && s_[j] == u'.') {
            ++j;
            while (j < s_.size() && is_digit(s_[j])) ++j;
        }
        // The e belongs to the number only when a digit follows it, with or without a sign. 2e3 is
        // one token, but in 2e+x the number ends at 2 and e is read next as a word.
        if (j < s_.size() && (s_[j] == u'e' || s_[j] == u'E')) {
            std::size_t k = j + 1;
            if (k < s_.size() && (s_[k] == u'+' || s_[k] == u'-')) ++k;
            if (k < s_.size() && is_digit(s_[k])) {
                j = k;
                while (j < s_.size() && is_digit(s_[j])) ++j;
            }
        }
        std::u16string token = u":D";
        token.append(s_.substr(i_, j - i_));
        i_ = j;
        emit_operand(token, true);
    }

    // On false, bad is the index of the first character that does not fit, from which word() works
    // out the column.
    bool digits_of_base(std::u16string_view w, std::size_t& bad) const {
        for (std::size_t k = 0; k < w.size(); ++k) {
            const char16_t c = w[k];
            bool fine = false;
            if (mode_ == DataMode::Hex) fine = is_digit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
            else if (mode_ == DataMode::Bin) fine = c == u'0' || c == u'1';
            else fine = c >= u'0' && c <= u'7';
            if (!fine) {
                bad = k;
                return false;
            }
        }
        return true;
    }

    // Tries the meanings of a word in a fixed order, and the first match wins: digits of the base,
    // names in the table, constants, memories, variables and last the units. The order matters,
    // since B is a number in hexadecimal but the beta function elsewhere, and int must be found as
    // a name before its i could be taken for a unit.
    void word() {
        std::size_t j = i_;
        while (j < s_.size() && (is_letter(s_[j]) || is_digit(s_[j]))) ++j;
        const std::u16string_view w = s_.substr(i_, j - i_);
        const int at = col();
        // In the integer modes a word of digits is a number ("ff", "add"), any
        // other word a name.
        if (base_mode(mode_)) {
            std::size_t bad = 0;
            if (digits_of_base(w, bad)) {
                i_ = j;
                return emit_operand(u":D" + std::u16string(w), true);
            }
            // A word with another meaning passes on to the tests below; the rest is reported by
            // its first bad digit, so 12 in binary fails at column 2. Variables such as x, and pi,
            // are refused here too.
            if (!find_name(w) && w != u"Ans" && !memory_number(w)) {
                const char* base = mode_ == DataMode::Hex ? "hexadecimal" : mode_ == DataMode::Bin ? "binary" : "octal";
                return fail(at + static_cast<int>(bad), u"\"" + std::u16string(1, w[bad]) + u"\" is not a " +
                                                            std::u16string(base, base + std::char_traits<char>::length(base)) +
                                                            u" digit");
            }
        }
        i_ = j;
        if (const Name* n = find_name(w)) return apply(*n);
        if (w == u"pi") return emit_operand(u":DG16", false);
        if (w == u"e") return emit_operand(u":De", false);
        if (w == u"Ans") return emit_operand(u":A10", false);
        // memory_number gives 1 for m0, because its 0 means no memory; taking 1 off again makes m0
        // :A0.
        if (const int m = memory_number(w)) return emit_operand(u":A" + decimal(m - 1), false);
        if (w.size() == 1 && std::u16string_view(u"xyznml").find(w[0]) != std::u16string_view::npos)
            return emit_operand(u":" + std::u16string(w), false);
        if (w == u"E" || (w.size() == 2 && w[0] == u'E' && is_digit(w[1])))
            return emit_operand(u":" + std::u16string(w), false);
        // j, i, k, also with the number written after them as the result
        // line shows it ("11+j2.5").
        if (std::u16string_view(u"jikJIK").find(w[0]) != std::u16string_view::npos &&
            std::all_of(w.begin() + 1, w.end(), is_digit)) {
            // Setting bit 0x20 lowers an ASCII letter, J (0x4A) to j (0x6A). The test above lets
            // only j, i and k in either case through.
            const char16_t lower = static_cast<char16_t>(w[0] | 0x20);
            const bool taken = (mode_ == DataMode::Cpl && lower != u'k') || mode_ == DataMode::Vct;
            if (!taken)
                return fail(at, u"\"" + std::u16string(1, w[0]) + u"\" is read only in the complex and vector data types");
            std::u16string token = u":D";
            // The complex type writes i as j too, so 3i and 3j give the same code, :D3:Dj.
            token += mode_ == DataMode::Cpl ? u'j' : lower;
            token.append(w.substr(1));
            // The word ended at the point, so the .5 of j2.5 is fetched here. It needs a digit on
            // both sides: a bare j takes no fraction.
            if (w.size() > 1 && i_ + 1 < s_.size() && s_[i_] == u'.' && is_digit(s_[i_ + 1])) {
                std::size_t k = i_ + 1;
                while (k < s_.size() && is_digit(s_[k])) ++k;
                token.append(s_.substr(i_, k - i_));
                i_ = k;
            }
            return emit_operand(token, false, true);
        }
        fail(at, u"unknown name \"" + std::u16string(w) + u"\"");
    }

    // m0..m9 as 1..10, else 0.
    static int memory_number(std::u16string_view w) {
        return (w.size() == 2 && w[0] == u'm' && is_digit(w[1])) ? (w[1] - u'0') + 1 : 0;
    }

    // Writes one named item according to its form. Most codes go out at once; a root with a
    // bracket waits as that bracket's suffix, and a bare √ waits in pending_ for its operand.
    // Every return without a failure leaves prev_ fit for judging the next sign.
    void apply(const Name& n) {
        const int at = start_ + 1;
        // binom and nCr have code 0 and skip this test, so they are read in every data type.
        if (n.code && refused(n.code, mode_)) return fail(at, name_text(&n) + u" is not available in this data type");
        switch (n.form) {
        case Form::Call:
            if (!open_bracket_follows()) return fail(at, name_text(&n) + u" needs its bracket: " + std::u16string(n.text) + u"(");
            push(Bracket{false, false, n.comma, {}, 0});
            // binom( opens as a plain bracket; its separator :O44 is all that marks it, and the
            // writer recognises it by that.
            return emit(n.code ? op(n.code) + op(36) : op(36), Prev::Open);
        case Form::Bound: {
            if (!open_bracket_follows()) return fail(at, name_text(&n) + u" needs its bracket: " + std::u16string(n.text) + u"(");
            std::u16string head = op(n.code);
            // sum(n, ...): a variable and a comma first name the bound variable.
            std::size_t j = i_;
            while (j < s_.size() && is_space(s_[j])) ++j;
            // The character after the variable is checked so that a longer word such as ln is not
            // mistaken for l. sum(n,1,3,n) gives :O144:n:O36:D1:O41:D3:O41:n:O37. When no comma
            // follows, as in sum(n+1,...), i_ stays put and the letter is read as part of the
            // first argument.
            if (j + 1 < s_.size() && std::u16string_view(u"xyznml").find(s_[j]) != std::u16string_view::npos &&
                !is_letter(s_[j + 1]) && !is_digit(s_[j + 1])) {
                std::size_t k = j + 1;
                while (k < s_.size() && is_space(s_[k])) ++k;
                if (k < s_.size() && s_[k] == u',') {
                    head += u":" + std::u16string(1, s_[j]);
                    i_ = k + 1;
                }
            }
            push(Bracket{false, false, 41, {}, 0});
            return emit(head + op(36), Prev::Open);
        }
        case Form::Postfix: {
            // sqrt(x), √x: the root goes after its operand; after an operand
            // these are a product (2sqrt(3) is 2 times the root of 3). Without
            // an operand to take, the bare code stands as its key puts it.
            const std::u16string product = prev_ == Prev::Operand ? op(3) : std::u16string();
            if (open_bracket_follows()) {
                // The product goes out before the bracket opens, so 2sqrt(3) gives
                // :D2:O3:O36:D3:O37:O10.
                if (!product.empty()) emit(product, Prev::Operator);
                push(Bracket{false, false, plain_comma(), op(n.code), 0});
                return emit(op(36), Prev::Open);
            }
            // Only the one-character spellings √ and ∛ take a following operand without a bracket.
            // A word falls through, so 9 sqrt is read as the bare key after its operand, :D9:O10.
            if (n.text.size() == 1 && operand_follows() && !pending_) {
                if (!product.empty()) emit(product, Prev::Operator);
                pending_ = &n;
                return;
            }
            // With nothing to take the root would be lost: "sqrt-2" is not -2.
            // Only a part for the code input may hold the bare key.
            if (prev_ != Prev::Operand && complete_)
                return fail(at, name_text(&n) + u" needs a number or a bracket");
            return emit(op(n.code), Prev::Operand);
        }
        // A prefix code counts as an operator, so a minus after it gets the sign bracket: exp -2
        // becomes :O19:O36:O2:D2:O37.
        case Form::Prefix: return emit(op(n.code), Prev::Operator);
        case Form::After: return emit(op(n.code), Prev::Operand);
        case Form::Binary: break;
        }
        // Binary operators; a minus or plus where no operand stands is a sign.
        const bool sign_place = prev_ != Prev::Operand;
        // So 2*+3 reads like 2*3. A part keeps the plus, because the operand on its left may stand
        // in the text it is put into.
        if (n.code == 1 && sign_place && complete_) return;  // a leading plus changes nothing
        if (n.code == 2 && sign_place) {
            // At the start, after an opening bracket or after a comma the minus needs no bracket:
            // (-3) is simply :O36:O2:D3:O37.
            if (prev_ == Prev::Operator) {  // 2*-3: the keys need (-3)
                if (pending_) return fail(at, name_text(pending_) + u" needs a number or a bracket");
                push(Bracket{false, true, 0, {}, 0});
                out_ += op(36);
            }
            return emit(op(2), Prev::Operator);
        }
        if (sign_place && prev_ != Prev::Start && complete_) return fail(at, name_text(&n) + u" needs something on its left");
        // Products, quotients and powers stay inside the sign bracket, so 2*-3^2 is written as
        // 2*(-3^2). A plus ends it first: 2*-3+4 gives :D2:O3:O36:O2:D3:O37:O1:D4.
        if (n.code != 3 && n.code != 4 && n.code != 15) close_signs();
        emit(op(n.code), Prev::Operator);
    }

    // Only a view, so the caller's text must live until run() returns.
    std::u16string_view s_;
    DataMode mode_;
    // True for a whole expression; false for a part, whose brackets and operands may continue
    // outside it.
    bool complete_;
    std::size_t i_ = 0;
    int start_ = 0;  // index of the item being read
    std::u16string out_;
    std::vector<Bracket> stack_;
    Prev prev_ = Prev::Start;
    // Also true after a unit, because a number may follow neither; prev_unit_ tells the two apart.
    bool prev_number_ = false;
    bool prev_unit_ = false;
    const Name* pending_ = nullptr;  // √ or ∛ waiting for its number
    bool ok_ = true;
    int column_ = 0;
    std::u16string message_;
};

}  // namespace

namespace {

// A token of code text: :O36 has the kind O and the payload 36, :x has the kind x and an empty
// payload.
struct Token {
    char16_t kind;
    std::u16string payload;
};

// The point belongs to a number, so add() also puts a space between 2 and .5.
bool word_char(char16_t c) { return is_letter(c) || is_digit(c) || c == u'.'; }

// Spells code text as infix, wholly or not at all: one token without a spelling makes run() return
// nothing. Writing a token may move i_ further, since a function takes its opening bracket along.
// An object serves one run, as nothing is reset.
class Writer {
public:
    std::optional<std::u16string> run(std::u16string_view code) {
        if (!split(code)) return std::nullopt;
        for (i_ = 0; i_ < tokens_.size(); ++i_)
            if (!write_token()) return std::nullopt;
        return out_;
    }

private:
    bool split(std::u16string_view code) {
        std::size_t at = 0;
        while (at < code.size()) {
            // Text before the first colon, or a lone colon at the end, makes the whole code
            // unwritable.
            if (code[at] != u':' || at + 1 >= code.size()) return false;
            std::size_t end = code.find(u':', at + 1);
            if (end == std::u16string_view::npos) end = code.size();
            // The length leaves out the colon and the kind letter: for :O36 at 0 the end is 4, so
            // 2 units remain.
            tokens_.push_back(Token{code[at + 1], std::u16string(code.substr(at + 2, end - at - 2))});
            at = end;
        }
        return true;
    }

    void add(std::u16string_view piece) {
        // A space where the two would read as one: "2 e", "* *" (not "**").
        if (!out_.empty() && !piece.empty() &&
            ((word_char(out_.back()) && word_char(piece.front())) || (out_.back() == u'*' && piece.front() == u'*')))
            out_ += u' ';
        out_ += piece;
    }

    // Gives -1 past the end, for another kind and for a payload that is not a number, so callers
    // can look one token ahead without a check of their own.
    int code_at(std::size_t k) const {
        if (k >= tokens_.size() || tokens_[k].kind != u'O') return -1;
        int v = 0;
        for (char16_t c : tokens_[k].payload) {
            // Bounds v before it grows: it is at most 1000 here, so the next line gives at most
            // 10009 and cannot overflow.
            if (!is_digit(c) || v > 1000) return -1;
            v = v * 10 + (c - u'0');
        }
        return tokens_[k].payload.empty() ? -1 : v;
    }

    // A plain bracket holding the separator of (n,k) at its own level is binom(.
    bool binomial_bracket(std::size_t open) const {
        // The scan starts on the bracket itself, so depth 1 means directly inside it. In ((5,2))
        // the outer bracket meets the separator at depth 2 and stays plain.
        int depth = 0;
        for (std::size_t k = open; k < tokens_.size(); ++k) {
            const int c = code_at(k);
            if (c == 36) ++depth;
            else if (c == 37 && --depth == 0) return false;
            else if (c == 44 && depth == 1) return true;
        }
        return false;
    }

    bool write_token() {
        const Token& t = tokens_[i_];
        switch (t.kind) {
        case u'D':
            if (t.payload == u"G16") add(u"\u03C0");  // read in every data mode
            else if (t.payload.empty()) return false;
            else add(t.payload);
            return true;
        case u'x': case u'y': case u'z': case u'n': case u'm': case u'l':
            add(std::u16string(1, t.kind));
            return true;
        case u'E':
            add(u"E" + t.payload);
            return true;
        case u'A':
            if (t.payload == u"10") add(u"Ans");
            else if (t.payload.size() == 1 && is_digit(t.payload[0])) add(u"m" + t.payload);
            else return false;
            return true;
        case u'O': return write_operator(code_at(i_));
        default: return false;
        }
    }

    bool write_operator(int code) {
        switch (code) {
        case 36: add(binomial_bracket(i_) ? u"binom(" : u"("); return true;
        case 37: add(u")"); return true;
        case 38: add(u"{"); return true;
        case 39: add(u"}"); return true;
        case 40: add(u"|"); return true;
        // Three codes share the comma. The reader finds the right one again from the name in
        // front: 44 from binom(, 47 from beta(, 41 from the rest.
        case 41: case 44: case 47: add(u","); return true;
        default: break;
        }
        if (const Name* n = name_of_code(code, Form::Call)) {
            // The spelling includes the bracket, so a function code without one cannot be written.
            // The bracket token is skipped here, or the main loop would write it a second time.
            if (code_at(i_ + 1) != 36) return false;
            ++i_;
            add(std::u16string(n->text) + u"(");
            return true;
        }
        if (const Name* n = name_of_code(code, Form::Bound)) {
            std::u16string head = std::u16string(n->text) + u"(";
            // The bound variable stands between the code and the bracket, so :O144:n:O36 comes out
            // as sum(n, and reads back the same way.
            if (i_ + 1 < tokens_.size() && std::u16string_view(u"xyznml").find(tokens_[i_ + 1].kind) !=
                                               std::u16string_view::npos) {
                head += std::u16string(1, tokens_[i_ + 1].kind) + u",";
                ++i_;
            }
            if (code_at(i_ + 1) != 36) return false;
            ++i_;
            add(head);
            return true;
        }
        // :D9:O10 is written as 9 sqrt, which the reader takes as the bare key and turns into the
        // same code.
        if (const Name* n = name_of_code(code, Form::Postfix)) {
            // Before a bracket the word would take the bracket as its operand.
            if (code_at(i_ + 1) == 36) return false;
            add(n->text);
            return true;
        }
        // No code appears under two of these forms, so the order of the search does not affect the
        // spelling.
        for (Form f : {Form::Prefix, Form::After, Form::Binary})
            if (const Name* n = name_of_code(code, f)) {
                add(n->text);
                return true;
            }
        return false;
    }

    std::vector<Token> tokens_;
    std::size_t i_ = 0;
    std::u16string out_;
};

}  // namespace

InfixResult read_infix(std::u16string_view text, DataMode mode) { return Reader(text, mode, true).run(); }

InfixResult read_infix_part(std::u16string_view text, DataMode mode) { return Reader(text, mode, false).run(); }

std::optional<std::u16string> write_infix(std::u16string_view code) {
    std::u16string merged(code);
    // Works on a copy. Left apart, :D1:D2 would come out as 1 2, since add() separates word
    // characters with a space, and the reader refuses that.
    merge_number_tokens(merged);
    return Writer().run(merged);
}

}  // namespace zx
