// Code text: the token string that every expression of the calculator is.
//
// Key ideas:
//  - A token is ":" + one kind letter + a payload that runs up to the next
//    ":" or the end of the text, so a payload never holds ":". Tokens are
//    numbered from 1 in text order and a text's token count is its number
//    of ":" characters.
//  - The kind letter is looked up in one fixed order (O D E F S M, the six
//    variable letters, G B b H Z T N g C R A). Any other letter is kind 0,
//    and every walker stops at a kind-0 token.
//  - The cursor counts the tokens to the RIGHT of it: 0 is after the last
//    token. Insertion and deletion happen at the cursor, and only through
//    insert_token, which also keeps the 250-character limit of the code input.
//  - Operator tokens ":O<n>" carry the operator codes below; their display
//    names sit in a table of 115 slots (slot n-1 for code n).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "numeric/core_state.h"
#include "numeric/operators.h"

namespace zx {

// Kind numbers as the token readers report them (0: no further token).
enum class TokenKind : int {
    None = 0,
    Operator = 1,    // O: operator code in decimal
    Number = 2,      // D: number text, "G16" (pi) or "e"
    Argument = 3,    // E: argument number 0..9, or empty for a plotted variable
    Function = 4,    // F: item number in the function list
    Text = 5,        // S: plain text (markup)
    Matrix = 6,      // M: operator code of the matrix formula line
    Variable = 7,    // x y z n m l: the letter names a bound variable
    Glyph = 8,       // G: glyph number (markup)
    BlockBegin = 9,  // B (markup)
    BlockEnd = 10,   // b (markup)
    Raise = 11,      // H: raise amount (markup)
    Normal = 12,     // Z: back to the normal font (markup)
    Lower = 13,      // T: lower amount (markup)
    Reset = 14,      // N: back to normal position and font (markup)
    Nothing = 15,    // g: no effect (markup)
    Constant = 16,   // C: item number in the constant list
    NothingR = 17,   // R: no effect (markup)
    Memory = 18,     // A: memory number 0..9, 10 for "Ans"
};


constexpr int kOperatorNameSlots = 115;  // names for codes 1..115
constexpr int kOperatorNameWidth = 6;
// Display name of operator code n (slot n-1); empty outside 1..115.
std::u16string_view operator_display_name(int code);

// The code input the user edits, with its undo copy.
constexpr int kCodeTextCapacity = 256;  // buffer, terminator included
constexpr int kCodeTextLimit = 250;     // longest content
constexpr int kWorkingTextCapacity = 1000;

struct CodeText {
    std::u16string text;  // current code text (at most 250 characters)
    std::u16string undo;  // previous code text
    int cursor = 0;       // tokens right of the cursor; 0 = after the last token
    int token_count = 0;  // recomputed after every insertion or deletion
};

// Kind of the letter after a ":" (0 for an unknown letter). Every split
// reads one per token, so it is a table lookup the caller inlines.
namespace detail {
extern const std::array<TokenKind, 128> kKindOfAscii;
}
inline TokenKind token_kind(char16_t letter) {
    return letter < 128 ? detail::kKindOfAscii[letter] : TokenKind::None;
}

// Number of ":" in text. The CodeText form also stores it as token_count.
int count_tokens(std::u16string_view text);
int count_tokens(CodeText& code);

// Position of the ":" that starts token n (from 1), or -1 when there is none.
int token_position(std::u16string_view text, int n);

// Kind of the n-th token from the start (0 when there is none). payload
// receives the payload: for a variable token the letter itself, for every
// other kind what follows the kind letter. position (optional) receives the
// place of the token's ":" so that callers can rewrite the text in place;
// last_token_position is the same for callers that keep a TokenScan.
int token_at(std::u16string_view text, int n, std::u16string& payload,
             int* position = nullptr);

// The same for the n-th token from the end (n = 1 is the last). For
// argument and variable tokens the payload keeps the kind letter ("E3", "x").
int token_from_end(std::u16string_view text, int n, std::u16string& payload,
                   int* position = nullptr);

// A reader that remembers where its last token stood.
struct TokenScan {
    int last_position = -1;
    int at(std::u16string_view text, int n, std::u16string& payload) {
        return token_at(text, n, payload, &last_position);
    }
    int from_end(std::u16string_view text, int n, std::u16string& payload) {
        return token_from_end(text, n, payload, &last_position);
    }
};
inline int last_token_position(const TokenScan& scan) { return scan.last_position; }

// One token as a view into its text, for walkers that go token by token.
struct TokenView {
    TokenKind kind = TokenKind::None;
    std::u16string_view payload;  // after the kind letter (variables: empty)
    char16_t letter = 0;          // the kind letter
    int position = -1;            // place of the ":"
    int length = 0;               // ":" + letter + payload
};
// Reads the token whose ":" is at or after pos; pos moves to the next token.
// Returns false at the end of the text.
bool next_token(std::u16string_view text, int& pos, TokenView& out);

// Inserts a token at the cursor of the code input. tag is ":" + a kind
// letter; ":E" and variable tags ignore the payload; ":A" ":F" ":C" ":O"
// and ":D" write tag + payload (a ":D" payload that is itself a complete
// ":DG..." token is written unchanged). Any other tag changes nothing.
// The tag "Back" deletes left of the cursor instead: the last character of
// a number token longer than 3 characters, otherwise the whole token.
// Returns 1, 0 when there was nothing to delete, or 21 when the text is
// longer than 250 characters afterwards (the error code is set too).
int insert_token(CoreState& core, CodeText& code, std::u16string_view tag,
                 std::u16string_view payload);

// Whether a number token with this payload joins its number neighbours:
// every one but pi ("G16") and e.
constexpr bool joins_neighbours(std::u16string_view payload) {
    return payload.empty() || (payload[0] != u'G' && payload[0] != u'e');
}

// Joins neighbouring number tokens (":D1:D2" becomes ":D12"); pi (":DG")
// and e (":De") tokens are never merged.
void merge_number_tokens(std::u16string& text);

// Removes the ":D" after every ":E": ":E:D3" becomes ":E3".
void join_argument_digits(std::u16string& text);

}  // namespace zx
