/*
 * Splits one line of Zelta source into tokens and gives each one a display attribute. SetLine
 * stores a view of the line and scans the first token. Each Next starts at run_, classifies the
 * token by its first byte and moves run_ to the token's end, and the getters read the span from
 * tokenStart_ to run_. An identifier's kind comes from keyword slots indexed by the sum of its
 * letters' values, and AttributeOfKind maps every kind but LineEnd onto one of the fixed
 * attributes. The line is held only as a view, so its text must outlive the scan.
 */
#include "editor/core/zelta_highlighter.h"

#include <algorithm>
#include <vector>

namespace zelta {
namespace {

constexpr std::uint32_t kNavy = 0x000080;
constexpr std::uint32_t kGreen = 0x008000;
constexpr std::uint32_t kBlue = 0x0000FF;

// Values kept in range_: Next resets it to none, and comments and directives always set their own
// value, while a string keeps kRangeString only when it is left unclosed.
enum Range { kRangeNone = 0, kRangeSlashComment = 1, kRangeQuoteComment = 2, kRangeDirective = 3, kRangeString = 4 };

// Built at compile time. Only A-Z, a-z and "_" are identifier characters, so digits and bytes
// above 127 are not. A letter's value is its place in the alphabet in either case ("A" and "a"
// give 1, "Z" and "z" give 26), "_" gives 31, and every other byte gives 0.
struct CharTables {
  std::array<bool, 256> identifier{};
  std::array<int, 256> value{};
  constexpr CharTables() {
    for (int c = 'A'; c <= 'Z'; ++c) {
      // c + 32 is the lowercase letter of capital c.
      identifier[c] = identifier[c + 32] = true;
      value[c] = value[c + 32] = c - 64;
    }
    identifier['_'] = true;
    value['_'] = '_' - 64;
  }
};

constexpr CharTables kTables;

const CharTables& Tables() { return kTables; }

struct Keyword {
  const char* text;
  TokenKind kind;
};

// The hash of a word: the sum of its characters' values.
constexpr int KeywordHash(std::string_view word) {
  int hash = 0;
  // Case does not change the hash: "if" and "IF" both give 9 + 6 = 15, and "for" gives 6 + 15 + 18
  // = 39.
  for (const char c : word) hash += kTables.value[static_cast<unsigned char>(c)];
  return hash;
}

struct KeywordRow {
  int hash;
  Keyword keyword;
};

constexpr TokenKind K = TokenKind::Key, O = TokenKind::Operator, F = TokenKind::Functioner;

// By hash; the rows of one hash in the order they are compared.
// As designed: the "~" rows never match, since "~" is no identifier character.
constexpr KeywordRow kKeywordRows[] = {
    {15, {"if", K}},         {24, {"io", K}},         {26, {"mid", K}},        {28, {"read", K}},
    {31, {"len", K}},        {35, {"to", K}},         {36, {"rnd", K}},        {37, {"like", O}},
    {37, {"~like", O}},      {38, {"endif", K}},      {39, {"for", K}},        {39, {"msg", K}},
    {41, {"halt", K}},       {41, {"var", K}},        {42, {"ends", O}},       {42, {"~ends", O}},
    {43, {"left", K}},       {44, {"set", K}},        {45, {"use", K}},        {52, {"init", K}},
    {53, {"run", K}},        {53, {"menu", K}},       {56, {"~begins", O}},    {56, {"begins", O}},
    {58, {"exit", K}},       {60, {"step", K}},       {62, {"pause", K}},      {62, {"right", K}},
    {63, {"public", K}},     {63, {"next", K}},       {67, {"endfunc", F}},    {75, {"write", K}},
    {80, {"input", K}},      {84, {"stroff", K}},     {86, {"stron", K}},      {96, {"return", K}},
    {102, {"function", F}},  {105, {"terminate", K}}, {118, {"~consists", O}}, {118, {"consists", O}},
    {121, {"xpstyle", K}},
};
// Checked at compile time: every row's hash must equal the hash of its text, so a row added with a
// wrong number fails to build.
static_assert(std::ranges::all_of(kKeywordRows, [](const KeywordRow& row) {
  return row.hash == KeywordHash(row.keyword.text);
}));

// Slots 0 to the largest hash; a word with a larger hash is no keyword.
constexpr int kKeywordSlots =
    std::ranges::max(kKeywordRows, {}, [](const KeywordRow& row) { return row.hash; }).hash + 1;

// A slot lists its keywords in the order they are compared.
const std::array<std::vector<Keyword>, kKeywordSlots>& KeywordTable() {
  // Built once, on the first call; rows of one hash keep their order, so slot 39 holds "for"
  // before "msg".
  static const auto table = [] {
    std::array<std::vector<Keyword>, kKeywordSlots> slots;
    for (const KeywordRow& row : kKeywordRows) slots[row.hash].push_back(row.keyword);
    return slots;
  }();
  return table;
}

// Same length, and the same character value at every position.
bool KeywordMatches(std::string_view keyword, std::string_view identifier) {
  if (keyword.size() != identifier.size()) return false;
  // Comparing values instead of bytes makes the match case-insensitive: "EndIf" matches "endif".
  for (size_t i = 0; i < keyword.size(); ++i) {
    if (TSynZeltaSyn::CharValue(static_cast<unsigned char>(keyword[i])) !=
        TSynZeltaSyn::CharValue(static_cast<unsigned char>(identifier[i])))
      return false;
  }
  return true;
}

// 0 is included because At gives 0 past the line's last byte.
bool EndsLine(unsigned char c) { return c == 0 || c == '\n' || c == '\r'; }

}  // namespace

const std::array<HighlightAttribute, kAttributeRoleCount>& HighlightAttributes() {
  // Indexed by AttributeRole, so the rows must keep that enum's order; each row gives the property
  // name, display name, bold, italic and colour.
  static const std::array<HighlightAttribute, kAttributeRoleCount> attributes = {{
      {"CommentAttri", "Comment", false, true, kNavy},
      {"CompilerDirAttri", "CompilerDir", false, false, kGreen},
      {"FunctionerAttri", "Functioner", true, false, kGreen},
      {"IdentifierAttri", "Identifier", false, false, std::nullopt},
      {"KeyAttri", "Reserved Word", true, false, std::nullopt},
      {"OperatorAttri", "Operator", false, false, kNavy},
      {"SpaceAttri", "Space", false, false, std::nullopt},
      {"StringAttri", "String", false, false, kBlue},
  }};
  return attributes;
}

const HighlightAttribute* AttributeOfKind(TokenKind kind) {
  // Indexed by TokenKind's number: LineEnd, number 5, maps to -1 and so to no attribute, and
  // Symbol, number 9, maps to the Identifier attribute.
  static constexpr std::array<int, kTokenKindCount> roleOfKind = {
      static_cast<int>(AttributeRole::Comment),    static_cast<int>(AttributeRole::CompilerDir),
      static_cast<int>(AttributeRole::Functioner), static_cast<int>(AttributeRole::Identifier),
      static_cast<int>(AttributeRole::Key),        -1,
      static_cast<int>(AttributeRole::Operator),   static_cast<int>(AttributeRole::Space),
      static_cast<int>(AttributeRole::String),     static_cast<int>(AttributeRole::Identifier)};
  const int role = roleOfKind[static_cast<int>(kind)];
  return role < 0 ? nullptr : &HighlightAttributes()[role];
}

bool TSynZeltaSyn::IsIdentifierChar(unsigned char c) { return Tables().identifier[c]; }

int TSynZeltaSyn::CharValue(unsigned char c) { return Tables().value[c]; }

const HighlightAttribute* TSynZeltaSyn::GetTokenAttribute() const { return AttributeOfKind(kind_); }

const HighlightAttribute* TSynZeltaSyn::GetDefaultAttribute(DefaultRole role) {
  const auto& attributes = HighlightAttributes();
  switch (role) {
    case DefaultRole::Comment: return &attributes[static_cast<int>(AttributeRole::Comment)];
    case DefaultRole::Identifier: return &attributes[static_cast<int>(AttributeRole::Identifier)];
    case DefaultRole::Keyword: return &attributes[static_cast<int>(AttributeRole::Key)];
    case DefaultRole::String: return &attributes[static_cast<int>(AttributeRole::String)];
    case DefaultRole::Whitespace: return &attributes[static_cast<int>(AttributeRole::Space)];
    // Other has no attribute and falls through to nullptr.
    case DefaultRole::Other: break;
  }
  return nullptr;
}

// The line number is not used; run_ restarts at 0, and the first token is scanned so that the
// getters hold right after this call.
void TSynZeltaSyn::SetLine(std::string_view line, int) {
  line_ = line;
  run_ = 0;
  Next();
}

unsigned char TSynZeltaSyn::At(size_t position) const {
  // Past the end gives 0, the same code as a stored 0 byte, so every scanner treats both as the
  // line's end.
  return position < line_.size() ? static_cast<unsigned char>(line_[position]) : 0;
}

void TSynZeltaSyn::Next() {
  tokenStart_ = run_;
  // Every token starts with no range; only the string, comment and directive scanners set another
  // one.
  range_ = kRangeNone;
  const unsigned char c = At(run_);
  if (c == 0) {
    // LineEnd leaves run_ where it is, so further calls to Next keep giving LineEnd.
    kind_ = TokenKind::LineEnd;
  } else if (c == '\n') {
    kind_ = TokenKind::Space;
    ++run_;
  } else if (c == '\r') {
    kind_ = TokenKind::Space;
    // A CR followed by an LF forms one two-byte Space token.
    run_ += At(run_ + 1) == '\n' ? 2 : 1;
  } else if (c <= 32) {
    // Here c is 1 to 32, since 0, LF and CR were taken above.
    ScanSpace();
  } else if (c == '"') {
    ScanString();
  } else if (c == '#') {
    ScanRestOfLine(TokenKind::CompilerDir, kRangeDirective);
  } else if (c == '\'') {
    ScanRestOfLine(TokenKind::Comment, kRangeQuoteComment);
  } else if (c == '/') {
    ScanRestOfLine(TokenKind::Comment, kRangeSlashComment);
  } else if (IsIdentifierChar(c)) {
    ScanIdentifier();
  } else {
    // Code page 1251 has no double-byte characters: every other character is one Symbol.
    kind_ = TokenKind::Symbol;
    ++run_;
  }
}

void TSynZeltaSyn::ScanSpace() {
  kind_ = TokenKind::Space;
  // The run goes on through every byte from 1 to 32, so a CR or LF right after blanks joins the
  // same token.
  ++run_;
  while (At(run_) >= 1 && At(run_) <= 32) ++run_;
}

void TSynZeltaSyn::ScanString() {
  kind_ = TokenKind::String;
  range_ = kRangeString;
  ++run_;
  for (;;) {
    const unsigned char c = At(run_);
    // There is no escape: the next double quote closes the string, so for the text "ab"c the token
    // is the four bytes up to and including the second quote.
    if (c == '"') {
      ++run_;
      range_ = kRangeNone;
      return;
    }
    // An unclosed string ends before the line break or the line's end and leaves range_ at
    // kRangeString.
    if (EndsLine(c)) return;
    ++run_;
  }
}

void TSynZeltaSyn::ScanRestOfLine(TokenKind kind, int range) {
  kind_ = kind;
  range_ = range;
  // A single "/", "#" or apostrophe already starts the token, which stops before CR, LF or the
  // end, so the line break becomes a token of its own.
  ++run_;
  while (!EndsLine(At(run_))) ++run_;
}

void TSynZeltaSyn::ScanIdentifier() {
  // IdentifierKind must run first, since it sets identifierLength_, which moves run_ past the
  // word.
  kind_ = IdentifierKind();
  run_ = tokenStart_ + identifierLength_;
}

TokenKind TSynZeltaSyn::IdentifierKind() {
  int hash = 0;
  size_t position = tokenStart_;
  while (IsIdentifierChar(At(position))) hash += CharValue(At(position++));
  // The hash is summed while the word is measured; a digit ends the word because it is no
  // identifier character.
  identifierLength_ = position - tokenStart_;
  // A hash past the last slot cannot belong to a keyword, so no comparison is made. "Function"
  // sums to 6 + 21 + 14 + 3 + 20 + 9 + 15 + 14 = 102, slot 102 holds "function", and the word
  // becomes a Functioner.
  if (hash >= kKeywordSlots) return TokenKind::Identifier;
  const std::string_view identifier = line_.substr(tokenStart_, identifierLength_);
  for (const Keyword& keyword : KeywordTable()[hash]) {
    if (KeywordMatches(keyword.text, identifier)) return keyword.kind;
  }
  return TokenKind::Identifier;
}

}  // namespace zelta
