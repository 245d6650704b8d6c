#include "program_generator.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "seeded_random.h"
#include "text/cp1251_case.h"
#include "text/cp1251_codec.h"

namespace zelta::differential {
namespace {

using Words = std::span<const std::string_view>;

// Variable names inside one another (A in AB, BA, XA, AXB and ABA; V1 in V12), named constants
// inside names (CR, LF, TAB, CRLF, NEWLINE, DLGCANCEL, APPPATH), and Cyrillic letters.
constexpr auto kVariableNames = std::to_array<std::string_view>({
    "A", "B", "AB", "BA", "XA", "AXB", "ABA", "S", "SA", "N", "P", "V1", "V12", "XCR", "LFA", "TABX", "HALF", "ACRLF",
    "NEWLINEZ", "DLGCANCELQ", "APPPATHW", "ЖА", "ЖАБ", "E1"});
constexpr auto kLoopNames = std::to_array<std::string_view>({"I", "J", "K", "AI"});
constexpr auto kParameterNames = std::to_array<std::string_view>({"P", "Q", "PA", "A", "N", "I"});
// Names declared late, mostly inside loops and on some runs only: the names in scope change while
// the same lines run again.
constexpr auto kLateNames = std::to_array<std::string_view>({"XAB", "BAB", "LATE", "ABAB"});
// Names of several letters, all Latin, that a piece may hold split by another name: "A" & S & "B"
// written as ASB is the name AB whenever S is empty.
constexpr auto kSplitNames = std::to_array<std::string_view>({
    "AB", "BA", "XA", "AXB", "ABA", "SA", "V12", "XCR", "LFA", "TABX", "ABAB", "XAB", "BAB"});
constexpr auto kConstants = std::to_array<std::string_view>({
    "CRLF", "CR", "LF", "TAB", "NEWLINE", "DLGCANCEL", "APPPATH"});

// Texts of literals: numbers of both signs and separators, names, fragments that make names and
// constants when joined, and texts with "&" and blanks.
constexpr auto kLiterals = std::to_array<std::string_view>({
    "", "0", "1", "-1", "2.5", "-0.5", "1,5", "-3,25", "007", "1e3", "A", "B", "AB", "BA", "XA", "a", "ab", "Ab",
    "CR", "lf", "TAB", "x", "hello world", " A ", "A & B", "&", "Привет", "жа", "=", "1+1", "A+1", "CRLF", "%", "S",
    "N", "V1", "ЖА", "1.5.2", "(1", "3 "});
// Short literals that join into names: "A" & "B" is the name AB, "C" & "R" the constant CR.
constexpr auto kNameFragments = std::to_array<std::string_view>({"A", "B", "X", "AB", "C", "R", "L", "F", "TA", "V"});
constexpr auto kNumbers = std::to_array<std::string_view>({
    "0", "1", "2", "3", "-1", "-3", "2.5", "0.1", "10", "1e3", "-0.5", "100000", "007", "1.5"});
constexpr auto kBareWords = std::to_array<std::string_view>({"hello", "x y", "abc", "Привет", "1/0"});
constexpr auto kOperators = std::to_array<std::string_view>({"+", "-", "*", "/", "%", "^"});
constexpr auto kConditionOperators = std::to_array<std::string_view>({
    "=", "<>", "~", "<", ">", "<=", ">=", "=<", "=>", "BEGINS", "ENDS", "CONSISTS", "LIKE", "~LIKE", "~BEGINS", "=="});
constexpr auto kCompactOperators = std::to_array<std::string_view>({"=", "<>", "<", ">", "<=", ">=", "~"});
constexpr auto kPatterns = std::to_array<std::string_view>({
    "\"A*\"", "\"#\"", "\"[A-C]*\"", "\"?B\"", "\"*\"", "\"[!0-9]*\""});
constexpr auto kCounts = std::to_array<std::string_view>({"0", "1", "2", "3", "-1", "100", "1.5", "2,5"});
constexpr auto kFiles = std::to_array<std::string_view>({"out.txt", "OUT.TXT", "Out.txt", "log.txt", "данные.txt"});
constexpr auto kConsoleLines = std::to_array<std::string_view>({
    "A", "12", "2,5", "2.5", "AB", "", "-7", "Привет", "x y", "CRLF", "S & B"});

constexpr int kMaxBlockDepth = 3;

struct FunctionShape {
  std::string name;
  std::vector<std::string_view> params;
  bool recursive = false;  // its first parameter counts down to the call of itself
};

class ProgramWriter {
 public:
  explicit ProgramWriter(uint64_t seed) : random_(seed) {}

  GeneratedProgram Write(uint64_t seed) {
    GeneratedProgram program;
    program.seed = seed;
    program.decimalComma = random_.Percent(50);
    PlanFunctions();
    std::vector<std::vector<std::string>> texts;
    texts.push_back(FunctionText(nullptr));
    for (const FunctionShape& function : functions_) texts.push_back(FunctionText(&function));
    // MAIN first or last: the order of the function table changes.
    if (random_.Percent(30)) std::swap(texts.front(), texts.back());
    std::string utf8;
    for (const auto& lines : texts)
      for (const std::string& line : lines) utf8 += line + "\r\n";
    program.source = Utf8ToCp1251(utf8);
    for (int i = random_.Between(3, 10); i > 0; --i)
      program.consoleInput += std::string(Pick(kConsoleLines)) + "\n";
    return program;
  }

 private:
  using Writer = void (ProgramWriter::*)();
  struct StatementKind {
    unsigned weight;
    Writer write;
    bool opensBlock;
  };

  static const std::array<StatementKind, 20> kStatementKinds;

  std::string_view Pick(Words words) { return random_.Pick(words); }

  // The name in any letter case: as written, all small, or mixed letter by letter.
  std::string Spell(std::string_view utf8) {
    std::string text = Utf8ToCp1251(utf8);
    const uint64_t style = random_.Below(10);
    if (style >= 5)
      for (char& c : text) c = style < 7 || random_.Percent(50) ? LowerChar(c) : UpperChar(c);
    return Cp1251ToUtf8(text);
  }
  // Keywords are mostly written in capitals.
  std::string Keyword(std::string_view word) { return random_.Percent(80) ? std::string(word) : Spell(word); }

  void PlanFunctions() {
    const int count = random_.Between(0, kMaxGeneratedFunctions);
    for (int k = 1; k <= count; ++k) {
      FunctionShape shape;
      shape.name = "ZF" + std::to_string(k);
      for (int p = random_.Between(0, 3); p > 0; --p) shape.params.push_back(Pick(kParameterNames));
      shape.recursive = !shape.params.empty() && random_.Percent(35);
      functions_.push_back(std::move(shape));
    }
  }

  std::vector<std::string> FunctionText(const FunctionShape* function) {
    lines_.clear();
    current_ = function;
    blockDepth_ = 0;
    ifDepth_ = 0;
    openLoops_.clear();
    if (function) {
      std::string header = Keyword("FUNCTION") + " " + Spell(function->name) + " {";
      for (size_t i = 0; i < function->params.size(); ++i)
        header += (i ? ", " : "") + Spell(function->params[i]);
      lines_.push_back(header + "}");
      Statements(random_.Between(2, 9));
      if (function->recursive) RecursiveCall(*function);
      if (random_.Percent(50)) DumpNames(function->params);
    } else {
      lines_.push_back(Keyword("FUNCTION") + " " + Spell("MAIN") + " {}");
      Line("IO \"CONSOLE\", \"CONSOLE\"");
      Line(Keyword("INIT"));
      if (random_.Percent(15)) Line(Keyword("STRON"));
      Statements(random_.Between(8, 28));
      CallEveryFunction();
      DumpNames(kVariableNames);
      DumpNames(kLoopNames);
      DumpNames(kLateNames);
      if (random_.Percent(90)) Line(Keyword("HALT"));
    }
    lines_.push_back(Keyword("ENDFUNC"));
    return std::move(lines_);
  }

  void Line(const std::string& text) { lines_.push_back(std::string(2 * (blockDepth_ + 1), ' ') + text); }

  void Statements(int count) {
    for (int i = 0; i < count; ++i) Statement();
  }

  void Statement() {
    unsigned total = 0;
    for (const StatementKind& kind : kStatementKinds) total += kind.weight;
    uint64_t draw = random_.Below(total);
    for (const StatementKind& kind : kStatementKinds) {
      if (draw < kind.weight) {
        if (kind.opensBlock && blockDepth_ >= kMaxBlockDepth) return Declare();
        return (this->*kind.write)();
      }
      draw -= kind.weight;
    }
  }

  // --- values ---

  std::string VariableName() {
    if (current_ && !current_->params.empty() && random_.Percent(25)) return Spell(random_.Pick(current_->params));
    if (random_.Percent(10)) return Spell(Pick(kLoopNames));
    if (random_.Percent(5)) return Spell(Pick(kLateNames));
    return Spell(Pick(kVariableNames));
  }

  std::string Literal() { return "\"" + std::string(Pick(kLiterals)) + "\""; }
  std::string FragmentLiteral() { return "\"" + std::string(Pick(kNameFragments)) + "\""; }

  std::string Operand() {
    if (random_.Percent(50)) return VariableName();
    return std::string(Pick(kNumbers));
  }

  std::string Arithmetic() {
    std::string text = random_.Percent(10) ? "-" + Operand() : Operand();
    for (int i = random_.Between(1, 2); i > 0; --i) text += " " + std::string(Pick(kOperators)) + " " + Operand();
    return random_.Percent(15) ? "(" + text + ") * 2" : text;
  }

  // A name glued to letters or to a constant: a name inside a longer word.
  std::string GluedName() {
    switch (random_.Below(3)) {
      case 0: return "X" + VariableName();
      case 1: return VariableName() + "S";
      default: return VariableName() + Spell(Pick(kConstants));
    }
  }

  std::string SplitName() {
    const std::string_view outer = Pick(kSplitNames);
    const size_t at = 1 + random_.Below(outer.size() - 1);
    return Spell(outer.substr(0, at)) + VariableName() + Spell(outer.substr(at));
  }

  std::string Piece() {
    const uint64_t draw = random_.Below(100);
    if (draw < 20) return Literal();
    if (draw < 28) return FragmentLiteral();
    if (draw < 48) return VariableName();
    if (draw < 62) return Arithmetic();
    if (draw < 71) return Spell(Pick(kConstants));
    if (draw < 79) return std::string(Pick(kNumbers));
    if (draw < 85) return GluedName();
    if (draw < 95) return SplitName();
    return std::string(Pick(kBareWords));
  }

  std::string Value(int fewest, int most) {
    std::string text = Piece();
    for (int i = random_.Between(fewest, most) - 1; i > 0; --i) text += " & " + Piece();
    return text;
  }
  std::string ShortValue() { return Value(1, 3); }
  // Around the limit of 50 pieces, of short pieces, so that the dropped ones would show.
  std::string LongValue() {
    std::string text = FragmentLiteral();
    for (int i = random_.Between(45, 54) - 1; i > 0; --i)
      text += " & " + (random_.Percent(60) ? FragmentLiteral() : VariableName());
    return text;
  }

  // One word without blanks, as the left side of a condition and the bounds of a loop take it.
  std::string Word() {
    switch (random_.Below(4)) {
      case 0: return std::string(Pick(kNumbers));
      case 1: return "\"" + std::string(Pick(kNameFragments)) + "\"";
      case 2: return VariableName() + "+1";
      default: return VariableName();
    }
  }

  std::string Condition() {
    const uint64_t draw = random_.Below(100);
    if (draw < 12) return Word();
    if (draw < 62) {
      const std::string_view op = Pick(kConditionOperators);
      const bool pattern = op.find("LIKE") != std::string_view::npos && random_.Percent(60);
      return Word() + " " + Spell(op) + " " + (pattern ? std::string(Pick(kPatterns)) : ShortValue());
    }
    if (draw < 95) return Word() + std::string(Pick(kCompactOperators)) + Word();
    // One blank: reported, then read without blanks.
    return VariableName() + " =" + Word();
  }

  std::string Arguments(size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += (i ? ", " : "") + ShortValue();
    return text;
  }

  // --- statements ---

  // A value to declare: numbers and sums, names built of fragments, the empty text, or any value.
  std::string DeclaredValue() {
    switch (random_.Below(6)) {
      case 0: return std::string(Pick(kNumbers));
      case 4: return "\"\"";
      case 1: return Arithmetic();
      case 2: return FragmentLiteral() + " & " + FragmentLiteral();
      default: return ShortValue();
    }
  }

  void Declare() {
    switch (random_.Below(5)) {
      case 0: return Line(Keyword("SET") + " " + VariableName() + ", " + DeclaredValue());
      case 1: return Line(VariableName() + " = " + DeclaredValue());
      case 2: return Line(Keyword("VAR") + " " + VariableName() + (random_.Percent(85) ? ", " + DeclaredValue() : ""));
      default: return Line(Keyword("PUBLIC") + " " + VariableName() + ", " + DeclaredValue());
    }
  }

  // SET X, X & ...: the value grows by what the substitution puts after the old one.
  void Append() {
    const std::string_view name = random_.Percent(80) ? Pick(kVariableNames) : Pick(kLoopNames);
    const std::string set = Keyword("SET") + " " + Spell(name) + ", ";
    switch (random_.Below(10)) {
      case 0:
      case 1: return Line(set + Spell(name) + " & " + ShortValue());
      case 2: return Line(set + Spell(name) + " & " + Spell(name));
      case 3:
      case 4: return Line(set + Spell(name) + " & " + Literal() + " & " + VariableName());
      case 5:
      case 6: return Line(Spell(name) + " = " + Spell(name) + " & " + FragmentLiteral());
      case 7: return Line(set + Piece() + " & " + Spell(name));
      case 8: return Line(set + Spell(name) + " & " + Spell(Pick(kConstants)) + " & " + Spell(name));
      default: return Line(set + Spell(name) + " & " + LongValue());
    }
  }

  // A value doubled until it meets the value length limit, when the steps are skipped.
  void Grow() {
    const std::string name = Spell(Pick(kVariableNames));
    Line(Keyword("FOR") + " GROW = 1 TO " + std::to_string(random_.Between(2, 14)));
    ++blockDepth_;
    Line(Keyword("SET") + " " + name + ", " + name + " & " + name + " & " + FragmentLiteral());
    --blockDepth_;
    Line(Keyword("NEXT") + " GROW");
  }

  void WriteConsole() {
    std::string value = random_.Percent(3) ? LongValue() : Value(1, 4);
    if (random_.Percent(80)) value += " & " + Spell("CRLF");
    Line(Keyword("WRITE") + " " + value);
  }

  // WRITE to files (several names of one file in different letter case) or to message boxes.
  void WriteElsewhere() {
    if (random_.Percent(70)) {
      Line("IO \"CONSOLE\", \"" + Spell("FILE") + "\"");
      for (int i = random_.Between(1, 3); i > 0; --i)
        Line(Keyword("WRITE") + " " + ShortValue() + ", \"" + std::string(Pick(kFiles)) + "\"");
    } else {
      Line("IO \"CONSOLE\", \"" + Spell("MSG") + "\"");
      Line(Keyword("WRITE") + " " + ShortValue() + ", " + Literal());
    }
    Line("IO \"CONSOLE\", \"" + Spell("CONSOLE") + "\"");
  }

  void IfBlock() {
    Line(Keyword("IF") + " " + Condition());
    ++blockDepth_;
    ++ifDepth_;
    Statements(random_.Between(1, 4));
    --ifDepth_;
    --blockDepth_;
    Line(Keyword("ENDIF"));
  }

  // A short loop; its body may declare variables, so the same lines run with more names.
  void ForBlock() {
    std::vector<std::string_view> free;
    for (const std::string_view name : kLoopNames)
      if (std::find(openLoops_.begin(), openLoops_.end(), name) == openLoops_.end()) free.push_back(name);
    if (free.empty()) return Declare();
    const std::string_view loop = random_.Pick(free);
    std::string header = Keyword("FOR") + " " + Spell(loop) + " = " + LoopBound({"1", "0", "2", "-1"}) + " " +
                         Keyword("TO") + " " + LoopBound({"1", "2", "3", "4", "0", "-2"});
    if (random_.Percent(30)) header += " " + Keyword("STEP") + " " + LoopBound({"1", "2", "-1", "0", "-2"});
    Line(header);
    openLoops_.push_back(loop);
    ++blockDepth_;
    Statements(random_.Between(1, 4));
    if (random_.Percent(45)) DeclareInLoop(loop);
    if (random_.Percent(40)) Statements(1);
    --blockDepth_;
    openLoops_.pop_back();
    Line(Keyword("NEXT") + " " + Spell(loop));
  }

  std::string LoopBound(std::initializer_list<std::string_view> numbers) {
    if (random_.Percent(88)) return std::string(random_.Pick(numbers));
    return random_.Percent(50) ? VariableName() : VariableName() + "+1";
  }

  void DeclareInLoop(std::string_view loop) {
    switch (random_.Below(5)) {
      case 0: return Line(Keyword("VAR") + " " + Spell(Pick(kLateNames)) + ", " + ShortValue());
      case 4: return Line(Keyword("VAR") + " " + Spell(Pick(kLateNames)) + (random_.Percent(50) ? ", \"\"" : ""));
      case 1: return Line(Keyword("COM") + " \"VAR V\" & " + Spell(loop) + " & \", \" & " + Piece());
      case 2:
        Line(Keyword("IF") + " " + Spell(loop) + "=2");
        ++blockDepth_;
        Line(Keyword("PUBLIC") + " " + Spell(Pick(kLateNames)) + ", " + ShortValue());
        --blockDepth_;
        return Line(Keyword("ENDIF"));
      default: return Line(Keyword("PUBLIC") + " " + Spell(Pick(kVariableNames)) + ", " + Spell(loop));
    }
  }

  // Functions call those after them, so that only a function's call of itself recurses.
  void Call() {
    const size_t first = current_ ? static_cast<size_t>(current_ - functions_.data()) + 1 : 0;
    if (first >= functions_.size()) return Declare();
    CallOf(functions_[first + random_.Below(functions_.size() - first)]);
  }

  void CallOf(const FunctionShape& callee) {
    std::string call = Spell(callee.name);
    const size_t count = random_.Below(callee.params.size() + 2);
    if (callee.recursive && count > 0)
      call += " " + std::to_string(random_.Between(0, 3)) + (count > 1 ? ", " + Arguments(count - 1) : "");
    else if (count > 0)
      call += " " + Arguments(count);
    Line(random_.Percent(50) ? VariableName() + " = " + call : call);
  }

  // Each function once more from MAIN, some from inside a loop: its lines run again under other
  // public variables.
  void CallEveryFunction() {
    for (size_t k = 0; k < functions_.size(); ++k) {
      if (random_.Percent(30)) {
        Line(Keyword("FOR") + " AI = 1 TO 2");
        ++blockDepth_;
        if (random_.Percent(50)) Declare();
        CallOf(functions_[k]);
        --blockDepth_;
        Line(Keyword("NEXT") + " AI");
      } else {
        CallOf(functions_[k]);
      }
    }
  }

  void RecursiveCall(const FunctionShape& function) {
    const std::string counter = Spell(function.params.front());
    Line(Keyword("IF") + " " + counter + ">0");
    ++blockDepth_;
    std::string call = Spell(function.name) + " " + counter + "-1";
    if (function.params.size() > 1) call += ", " + Arguments(function.params.size() - 1);
    Line(random_.Percent(50) ? VariableName() + " = " + call : call);
    --blockDepth_;
    Line(Keyword("ENDIF"));
  }

  void TextStatement() {
    const std::string target = VariableName() + " = ";
    switch (random_.Below(6)) {
      case 0: return Line(target + Keyword("LEFT") + " " + ShortValue() + ", " + Count());
      case 1: return Line(target + Keyword("RIGHT") + " " + ShortValue() + ", " + Count());
      case 2: return Line(target + Keyword("MID") + " " + ShortValue() + ", " + Count() + ", " + Count());
      case 3: return Line(target + Keyword("MID") + " " + ShortValue() + ", " + Count());
      case 4: return Line(target + Keyword("LEN") + " " + ShortValue());
      default:
        Line(Keyword("LEN") + " " + ShortValue());
        return Line(Keyword("MOVX") + " " + VariableName());
    }
  }

  std::string Count() { return random_.Percent(80) ? std::string(Pick(kCounts)) : VariableName(); }

  void IncDec() {
    const std::string name = VariableName();
    if (random_.Percent(50)) Line(Keyword("PUBLIC") + " " + name + ", " + std::string(Pick(kNumbers)));
    std::string line = Keyword(random_.Percent(50) ? "INC" : "DEC") + " " + name;
    if (random_.Percent(40)) line += ", " + std::string(Pick(kCounts));
    Line(line);
  }

  void StringMode() { Line(Keyword(random_.Percent(50) ? "STRON" : "STROFF")); }

  // COM runs a computed line: its text is substituted twice.
  void Com() {
    const std::string com = Keyword("COM") + " ";
    switch (random_.Below(4)) {
      case 0: return Line(com + "\"WRITE \" & " + ShortValue() + " & \" & CRLF\"");
      case 1: return Line(com + "\"SET " + Spell(Pick(kVariableNames)) + ", \" & " + ShortValue());
      case 2: return Line(com + "\"INC \" & " + FragmentLiteral());
      default: return Line(com + FragmentLiteral() + " & \" & " + Spell(Pick(kVariableNames)) + "\"");
    }
  }

  void Dialog() {
    switch (random_.Below(7)) {
      case 0: return Line(Keyword("READ") + " " + VariableName());
      case 1: return Line(VariableName() + " = " + Keyword("INPUT") + " " + Literal() + ", " + Literal() + ", " + Literal());
      case 2:
        return Line(VariableName() + " = " + Keyword("MSGBOX") + " " + ShortValue() + ", " + Literal() + ", " +
                    std::to_string(16 * random_.Below(5)) + ", " + std::to_string(random_.Below(6)));
      case 3: return Line(Keyword("MSG") + " " + ShortValue() + (random_.Percent(50) ? ", " + Literal() : ""));
      case 4:
        return Line(VariableName() + " = " + Keyword("MENU") + " " + Literal() + ", " + Literal() + ", " +
                    Arguments(random_.Below(4) + 1));
      case 5:
        Line("IO \"" + Spell("MSG") + "\", \"CONSOLE\"");
        Line(Keyword("READ") + " " + VariableName() + ", , " + Literal() + ", " + Literal());
        return Line("IO \"CONSOLE\", \"CONSOLE\"");
      default: return Line(Keyword("PAUSE"));
    }
  }

  void Return() {
    if (blockDepth_ > 0 && random_.Percent(25)) return Line(Keyword("EXIT"));
    Line(Keyword("RETURN") + " " + ShortValue());
  }

  // Statements that fail: reported in a box, or left out silently, and the program goes on.
  void Failure() {
    switch (random_.Below(7)) {
      case 0: return Line(Keyword("INC") + " " + VariableName());
      case 1: return Line(VariableName() + " = " + Keyword("LEFT") + " " + ShortValue() + ", -1");
      case 2: return Line(VariableName() + " = " + Keyword("MID") + " " + ShortValue() + ", 0, 2");
      case 3:
        if (ifDepth_ == 0) return Line(Keyword("ENDIF"));
        return Line(Keyword("VAR"));
      case 4: return Line(Keyword("SET"));
      case 5: return Line("ZZ" + VariableName() + " " + ShortValue());
      default: return Line(Keyword("DEC") + " " + Spell("Missing"));
    }
  }

  // A local declared on some runs of the lines only: a function called again, or a loop's next
  // pass, runs the same lines with another set of names, the values possibly alike.
  void ConditionalLocal() {
    std::string counter = !openLoops_.empty() ? Spell(openLoops_.back())
                          : current_ && !current_->params.empty() ? Spell(current_->params.front())
                                                                   : VariableName();
    Line(Keyword("IF") + " " + counter + "=" + std::to_string(random_.Between(0, 2)));
    ++blockDepth_;
    const std::string name = random_.Percent(50) ? Spell(Pick(kLateNames)) : VariableName();
    Line(Keyword("VAR") + " " + name + (random_.Percent(40) ? "" : random_.Percent(50) ? ", \"\"" : ", " + DeclaredValue()));
    --blockDepth_;
    Line(Keyword("ENDIF"));
    WriteConsole();
  }

  // A local beside a public of the same name: values read the public one, SET sets the local one,
  // so `SET X, X & ...` is no append to the variable it sets.
  void Shadow() {
    const std::string_view name = Pick(kVariableNames);
    Line(Keyword("PUBLIC") + " " + Spell(name) + ", " + DeclaredValue());
    Line(Keyword("VAR") + " " + Spell(name) + ", " + DeclaredValue());
    Line(Keyword("SET") + " " + Spell(name) + ", " + Spell(name) + " & " + FragmentLiteral());
    WriteConsole();
  }

  void Movx() { Line(Keyword("MOVX") + " " + VariableName()); }

  // A value on a line of its own goes to the result register.
  void BareValue() {
    Line(ShortValue());
    if (random_.Percent(60)) Movx();
  }

  // Writes while the console is closed write nothing.
  void ConsoleClosed() {
    Line(Keyword("TERMINATE"));
    WriteConsole();
    Line(Keyword("INIT") + (random_.Percent(30) ? " " + Literal() : ""));
  }

  // Every name the program may have, written out, so that every value shows at the end.
  template <typename Names>
  void DumpNames(const Names& names) {
    std::string line = Keyword("WRITE") + " \"|\"";
    for (const std::string_view name : names) line += " & \"" + std::string(name) + "=\" & " + Spell(name) + " & \" \"";
    Line(line + " & " + Spell("CRLF"));
  }

  SeededRandom random_;
  std::vector<FunctionShape> functions_;
  const FunctionShape* current_ = nullptr;  // nothing while MAIN is written
  std::vector<std::string> lines_;
  int blockDepth_ = 0;  // IF and FOR blocks open around the next line
  int ifDepth_ = 0;
  std::vector<std::string_view> openLoops_;
};

const std::array<ProgramWriter::StatementKind, 20> ProgramWriter::kStatementKinds = {{
    {16, &ProgramWriter::Declare, false},
    {9, &ProgramWriter::Append, false},
    {1, &ProgramWriter::Grow, true},
    {12, &ProgramWriter::WriteConsole, false},
    {4, &ProgramWriter::WriteElsewhere, false},
    {8, &ProgramWriter::IfBlock, true},
    {6, &ProgramWriter::ForBlock, true},
    {7, &ProgramWriter::Call, false},
    {5, &ProgramWriter::TextStatement, false},
    {3, &ProgramWriter::IncDec, false},
    {3, &ProgramWriter::StringMode, false},
    {3, &ProgramWriter::Com, false},
    {3, &ProgramWriter::Dialog, false},
    {3, &ProgramWriter::Return, false},
    {3, &ProgramWriter::Failure, false},
    {3, &ProgramWriter::ConditionalLocal, true},
    {2, &ProgramWriter::Shadow, false},
    {2, &ProgramWriter::Movx, false},
    {2, &ProgramWriter::BareValue, false},
    {1, &ProgramWriter::ConsoleClosed, false},
}};

}  // namespace

GeneratedProgram GenerateProgram(uint64_t seed) { return ProgramWriter(seed).Write(seed); }

}  // namespace zelta::differential
