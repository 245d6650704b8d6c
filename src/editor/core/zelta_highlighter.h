// TSynZeltaSyn: the line scanner that colours Zelta source. The editing control hands it one line
// at a time and asks for the tokens of that line, each with a kind and a display attribute; the
// export reuses the same tokens and attributes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelta {

enum class TokenKind : int {
  Comment = 0,
  CompilerDir = 1,
  Functioner = 2,
  Identifier = 3,
  Key = 4,
  LineEnd = 5,
  Operator = 6,
  Space = 7,
  String = 8,
  Symbol = 9,
};
inline constexpr int kTokenKindCount = static_cast<int>(TokenKind::Symbol) + 1;  // Symbol is the last kind

struct HighlightAttribute {
  const char* propertyName;
  const char* displayName;
  bool bold;
  bool italic;
  std::optional<std::uint32_t> foreground;  // 0xRRGGBB; none: the control's default colour
};

// The attributes in the order they are created.
enum class AttributeRole { Comment, CompilerDir, Functioner, Identifier, Key, Operator, Space, String };
inline constexpr size_t kAttributeRoleCount = static_cast<size_t>(AttributeRole::String) + 1;
const std::array<HighlightAttribute, kAttributeRoleCount>& HighlightAttributes();

// The roles that the editing control asks for by default.
enum class DefaultRole { Comment, Identifier, Keyword, String, Whitespace, Other };

class TSynZeltaSyn {
 public:
  static constexpr const char* kLanguageName = "Zelta";

  // Stores the line (any bytes; the scan stops at a code 0) and scans its first token.
  void SetLine(std::string_view line, int lineNumber);
  void Next();
  bool GetEol() const { return kind_ == TokenKind::LineEnd; }
  std::string GetToken() const { return std::string(line_.substr(tokenStart_, run_ - tokenStart_)); }
  TokenKind GetTokenKind() const { return kind_; }
  size_t GetTokenPos() const { return tokenStart_; }
  size_t GetTokenLength() const { return run_ - tokenStart_; }
  // The attribute of the current token; none for LineEnd.
  const HighlightAttribute* GetTokenAttribute() const;
  static const HighlightAttribute* GetDefaultAttribute(DefaultRole role);

  int GetRange() const { return range_; }
  void SetRange(int range) { range_ = range; }

  // The character tables shared by all instances.
  static bool IsIdentifierChar(unsigned char c);
  static int CharValue(unsigned char c);

 private:
  unsigned char At(size_t position) const;
  void ScanSpace();
  void ScanString();
  void ScanRestOfLine(TokenKind kind, int range);
  void ScanIdentifier();
  TokenKind IdentifierKind();

  std::string_view line_;
  size_t run_ = 0;
  size_t tokenStart_ = 0;
  TokenKind kind_ = TokenKind::LineEnd;
  int range_ = 0;
  size_t identifierLength_ = 0;
};

// The attribute for a token kind (Symbol shows as Identifier; LineEnd has none).
const HighlightAttribute* AttributeOfKind(TokenKind kind);

}  // namespace zelta
