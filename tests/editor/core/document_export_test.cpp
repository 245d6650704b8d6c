// The exports: the one token walk, the RTF read back by a real converter, the HTML document's
// frame, and files written whole or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "editor/core/document_export.h"
#include "editor/core/html_export.h"
#include "editor/core/replacing_file.h"
#include "editor/core/rtf_export.h"
#include "support/process_run.h"
#include "support/temp_folder.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;
using test::Cp;
using test::ProcessResult;

// A sample with every kind of token, Cyrillic, the characters that the formats escape, a tab,
// leading blanks and empty lines.
const std::string kSample = Cp(
    "/*** Проект создан ***/\n"
    "#include Dialogs.zti\n"
    "function main {a, b}\n"
    "\n"
    "  msg \"Привет, <мир> & \\\"друзья\\\"\" ' комментарий\n"
    "  if x1 ~like \"a*\"\n"
    "\tset y = {x} & [1]\n"
    "  endif\n"
    "  halt\n"
    "endfunc\n");

// One styled piece of text as the recording writer received it. Defaulted equality lets whole
// lines of runs be compared with EXPECT_EQ.
struct RecordedRun {
  std::string text;
  TokenStyle style;
  bool operator==(const RecordedRun&) const = default;
};

// Lets GoogleTest print a run in failure messages: the text in quotes, the colour as a number,
// 0xFFFFFFFF when there is no foreground, and the bold and italic flags.
void PrintTo(const RecordedRun& run, std::ostream* out) {
  *out << '"' << run.text << "\" colour " << run.style.foreground.value_or(0xFFFFFFFF) << (run.style.bold ? " bold" : "")
       << (run.style.italic ? " italic" : "");
}

// An ExportWriter that keeps runs instead of producing a format, one vector per line. It starts
// with one empty line, so input with no break yields exactly one line.
class RecordingWriter final : public ExportWriter {
 public:
  std::vector<std::vector<RecordedRun>> lines{{}};
  // Runs always go onto the current, last, line.
  void Run(std::string_view text, const TokenStyle& style) override { lines.back().push_back({std::string(text), style}); }
  // Each break opens a new empty line, so n breaks give n + 1 lines.
  void LineBreak() override { lines.emplace_back(); }
  // Joins the lines' texts with '\n'. The result equals the walked input only if no character and
  // no break was lost.
  std::string Document() const override {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) text += '\n';
      for (const RecordedRun& run : lines[i]) text += run.text;
    }
    return text;
  }
};

// Looks up the role's style in HighlightAttributes by the role's numeric value, so the table's
// order must follow AttributeRole.
TokenStyle Style(AttributeRole role) { return TokenStyle::Of(&HighlightAttributes()[static_cast<size_t>(role)]); }

// Each single line must come out as exactly these runs. Text that no styled token covers gets a
// default TokenStyle and merges with its neighbours, as in " Main" and "x ~". NUL bytes are
// carried inside the runs rather than ending the line.
TEST(HighlightWalk, RunsOfOneStyleInTheAttributesStyles) {
  struct Case {
    std::string line;
    std::vector<RecordedRun> runs;
  };
  const TokenStyle plain;
  const Case cases[] = {
      {"", {}},
      {"function Main", {{"function", Style(AttributeRole::Functioner)}, {" Main", plain}}},
      {"  halt ' end", {{"  ", plain}, {"halt", Style(AttributeRole::Key)}, {" ", plain}, {"' end", Style(AttributeRole::Comment)}}},
      {"#include a.zti", {{"#include a.zti", Style(AttributeRole::CompilerDir)}}},
      {"x ~like \"a\"", {{"x ~", plain}, {"like", Style(AttributeRole::Operator)}, {" ", plain}, {"\"a\"", Style(AttributeRole::String)}}},
      {"set x1=2", {{"set", Style(AttributeRole::Key)}, {" x1=2", plain}}},
      {Cp("msg \"Привет\""), {{"msg", Style(AttributeRole::Key)}, {" ", plain}, {Cp("\"Привет\""), Style(AttributeRole::String)}}},
      {std::string("a\0if", 4), {{std::string("a\0", 2), plain}, {"if", Style(AttributeRole::Key)}}},
      {std::string("\"a\0b\"", 5),
       {{"\"a", Style(AttributeRole::String)}, {std::string("\0b", 2), plain}, {"\"", Style(AttributeRole::String)}}},
  };
  for (const Case& c : cases) {
    RecordingWriter writer;
    WriteHighlighted(c.line, writer);
    // Input without '\n' must produce no LineBreak call.
    ASSERT_EQ(writer.lines.size(), 1u);
    EXPECT_EQ(writer.lines[0], c.runs) << c.line;
  }
}

// For each document the recorded runs rebuild the input exactly, including the empty document,
// trailing breaks and NUL bytes. No two neighbouring runs on a line share a style, so equal styles
// next to each other are merged into one run.
TEST(HighlightWalk, WritesEveryCharacterAndEveryLineBreak) {
  const std::string documents[] = {"", "\n", "a\n\nb\n", kSample, std::string("x\0\0y\n\0", 6)};
  for (const std::string& document : documents) {
    RecordingWriter writer;
    WriteHighlighted(document, writer);
    EXPECT_EQ(writer.Document(), document);
    for (const auto& line : writer.lines) {
      for (size_t i = 1; i < line.size(); ++i) EXPECT_NE(line[i - 1].style, line[i].style) << line[i].text;
    }
  }
}

// Encodes code points below 0x10000 as UTF-8: one byte below 0x80, two below 0x800, else three.
// Example: 0x439 gives 0xC0|0x10 = 0xD0, then 0x80|0x39 = 0xB9.
std::string Utf8Of(char32_t c) {
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  if (c < 0x800) return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
  return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
          static_cast<char>(0x80 | (c & 0x3F))};
}

// unrtf's HTML, read as text: tags dropped, line breaks at <br>, entities decoded.
std::string HtmlToText(const std::string& html) {
  // Only the part from <body> on is used, or the whole string when there is no <body>.
  const size_t body = html.find("<body>");
  // The converter's own newlines are dropped first, so only <br> marks a line end.
  std::string text = std::regex_replace(html.substr(body == std::string::npos ? 0 : body), std::regex("\n"), "");
  text = std::regex_replace(text, std::regex("<br>"), "\n");
  // Tags are stripped after <br> has become a newline; stripping first would remove the line
  // breaks with the other tags.
  text = std::regex_replace(text, std::regex("<[^>]*>"), "");
  std::string decoded;
  const std::pair<std::string_view, std::string_view> named[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&nbsp;", " "}};
  // A single left-to-right pass decodes numeric entities and the five named ones, copying every
  // other byte unchanged; &nbsp; becomes a plain blank. Example: "&#1081;" is read as 1081 and
  // written through Utf8Of.
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, 2, "&#") == 0) {
      const size_t end = text.find(';', i);
      // The digits between "&#" and ';' are read as a decimal number.
      decoded += Utf8Of(static_cast<char32_t>(std::stoul(text.substr(i + 2, end - i - 2))));
      i = end + 1;
      continue;
    }
    bool replaced = false;
    for (const auto& [entity, character] : named) {
      if (text.compare(i, entity.size(), entity) == 0) {
        decoded += character;
        i += entity.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) decoded += text[i++];
  }
  return decoded;
}

// The converter installed by the setup script, found on the PATH.
std::string UnrtfProgram() {
  // Walks the ':'-separated entries of PATH, or /usr/bin when PATH is unset, and returns the first
  // regular file named unrtf.
  std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin";
  for (size_t start = 0;;) {
    const size_t end = path.find(':', start);
    const fs::path candidate = fs::path(path.substr(start, end - start)) / "unrtf";
    if (fs::is_regular_file(candidate)) return candidate.string();
    // When no entry holds the program, the returned name is not a file and carries the setup hint,
    // so the converter run's failure output shows it.
    if (end == std::string::npos) return "unrtf (not installed: run scripts/setup.sh)";
    start = end + 1;
  }
}

// Runs the converter with --html on the file and returns its exit status and captured output.
ProcessResult Unrtf(const fs::path& file) {
  test::ProcessRun run;
  run.program = UnrtfProgram();
  run.arguments = {"--html", file.string()};
  return test::RunProcess(run);
}

// Runs of blanks and tabs as one blank: unrtf reads a run of blanks as one.
std::string CollapseBlanks(const std::string& text) {
  // Example: "a \t  b" becomes "a b"; applied to both sides of a comparison, it makes blank runs
  // of any length equal.
  return std::regex_replace(text, std::regex("[ \t]+"), " ");
}

// Writes the RTF export of kSample, converts it with unrtf and compares the text read back with
// Cp1251ToUtf8 of the sample, blanks collapsed on both sides. The font name must also appear in
// the converter's output.
TEST(RtfExport, AConverterReadsBackTheDocumentCyrillicIncluded) {
  const test::TempFolder temp;
  const fs::path file = temp.Write("sample.rtf", ExportDocument(ExportFormat::Rtf, kSample));
  const ProcessResult converted = Unrtf(file);
  ASSERT_EQ(converted.exitStatus, 0) << converted.err;
  EXPECT_EQ(CollapseBlanks(HtmlToText(converted.out)), CollapseBlanks(Cp1251ToUtf8(kSample))) << converted.out;
  EXPECT_NE(converted.out.find("Courier New"), std::string::npos) << converted.out;
}

// The text between the frame's beginning and its end.
std::string RtfBody(const std::string& rtf) {
  // The body starts after the font and size commands that open the text and ends before the
  // closing "\r\n}\r\n". The substring length is what lies between the two.
  const std::string_view start = "\\f0\\fs20 ", end = "\r\n}\r\n";
  const size_t from = rtf.find(start);
  EXPECT_NE(from, std::string::npos) << rtf;
  EXPECT_TRUE(rtf.ends_with(end)) << rtf;
  return rtf.substr(from + start.size(), rtf.size() - end.size() - from - start.size());
}

// Backslash and braces get a backslash before them, and each byte from 0x80 up, like NUL, becomes
// \' with two lowercase hex digits. A tab becomes \tab and a blank, a line break becomes \par and
// CRLF, and blanks stay as they are.
TEST(RtfExport, EscapesBackslashBracesAndEveryCharacterAboveSevenBitsKeepsBlanks) {
  // Text of Symbol, Space and Identifier tokens only: drawn plainly, so the body is the text.
  const std::pair<std::string, std::string> cases[] = {
      {"a\\b", "a\\\\b"},
      {"{x}", "\\{x\\}"},
      {Cp("Пр"), "\\'cf\\'f0"},
      {Cp("ёЁ№"), "\\'b8\\'a8\\'b9"},
      {"  a\tb  ", "  a\\tab b  "},
      {"a\nb", "a\\par\r\nb"},
      {"a\n\n", "a\\par\r\n\\par\r\n"},
      {std::string("a\0b", 3), "a\\'00b"},
  };
  for (const auto& [text, body] : cases) EXPECT_EQ(RtfBody(ExportDocument(ExportFormat::Rtf, text)), body) << text;
}

// The header declares code page 1251, the Courier New font with its charset and the export title.
// No byte of the output is 0x80 or above, since every such byte is written as an escape.
TEST(RtfExport, DeclaresItsCodePageFontColoursAndTitleAndIsAscii) {
  const std::string rtf = ExportDocument(ExportFormat::Rtf, kSample);
  EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1251")) << rtf;
  EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fmodern\\fcharset204 Courier New;}}"), std::string::npos);
  EXPECT_NE(rtf.find(std::string("{\\info{\\title ") + kRtfExportTitle + "}}"), std::string::npos);
  EXPECT_EQ(std::ranges::count_if(rtf, [](char c) { return static_cast<unsigned char>(c) >= 0x80; }), 0);
}

// The colour table is read into 0xRRGGBB values in table order. Each styled run must then appear
// as a group: \cf with its 1-based index, as the table's first, empty entry comes before the
// parsed ones, then \b and \i as set, a blank, and the text.
TEST(RtfExport, StyledRunsUseTheirAttributesColourAndStyles) {
  const std::string rtf = ExportDocument(ExportFormat::Rtf, "function x ' note\n\"s\" like #d");
  std::smatch table;
  ASSERT_TRUE(std::regex_search(rtf, table, std::regex(R"(\{\\colortbl;((?:\\red\d+\\green\d+\\blue\d+;)*)\})")));
  std::vector<std::uint32_t> colours;
  const std::string entries = table[1];
  const std::regex entry(R"(\\red(\d+)\\green(\d+)\\blue(\d+);)");
  for (std::sregex_iterator it(entries.begin(), entries.end(), entry), end; it != end; ++it) {
    // Example: \red0\green0\blue128 gives 0x000080.
    colours.push_back(std::stoul((*it)[1]) << 16 | std::stoul((*it)[2]) << 8 | std::stoul((*it)[3]));
  }
  const std::pair<std::string, AttributeRole> runs[] = {{"function", AttributeRole::Functioner},
                                                        {"' note", AttributeRole::Comment},
                                                        {"\"s\"", AttributeRole::String},
                                                        {"like", AttributeRole::Operator},
                                                        {"#d", AttributeRole::CompilerDir}};
  for (const auto& [text, role] : runs) {
    const TokenStyle style = Style(role);
    std::string markup = "{";
    // A role without a foreground colour gets no \cf command.
    if (style.foreground) {
      const auto index = std::ranges::find(colours, *style.foreground) - colours.begin();
      ASSERT_LT(index, static_cast<std::ptrdiff_t>(colours.size())) << text;
      markup += "\\cf" + std::to_string(index + 1);
    }
    markup += std::string(style.bold ? "\\b" : "") + (style.italic ? "\\i" : "") + " " + text + "}";
    EXPECT_NE(rtf.find(markup), std::string::npos) << markup << "\n" << rtf;
  }
}

// The HTML export is a whole page: doctype, UTF-8 meta, the title constant and a Courier New font.
// No background style appears anywhere, and the Cyrillic word appears as UTF-8 text.
TEST(HtmlExport, ACompleteUtf8DocumentInCourierNewWithoutBackground) {
  const std::string html = ExportDocument(ExportFormat::Html, kSample);
  EXPECT_TRUE(html.starts_with("<!DOCTYPE html>")) << html;
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(html.find(std::string("<title>") + kHtmlExportTitle + "</title>"), std::string::npos);
  EXPECT_NE(html.find("font-family: 'Courier New'"), std::string::npos);
  EXPECT_EQ(html.find("background"), std::string::npos);
  EXPECT_TRUE(html.ends_with("</html>"));
  EXPECT_NE(html.find("Привет"), std::string::npos) << "Cyrillic in UTF-8";
}

// Plain text has <, > and & escaped. A comment token is wrapped in a span with its colour and
// italic, and its quote becomes &quot;. A NUL byte becomes &#xFFFD;, and a line break is written
// as CRLF.
TEST(HtmlExport, EscapesMarkupCharactersInPlainText) {
  const std::pair<std::string, std::string> cases[] = {
      {"a<b>c", "a&lt;b&gt;c"},
      {"x&y", "x&amp;y"},
      {"'a\"", "<span style=\"color: #000080; font-style: italic\">'a&quot;</span>"},
      {std::string("a\0b", 3), "a&#xFFFD;b"},
      {"\nx", "\r\nx"},
  };
  for (const auto& [text, body] : cases) {
    const std::string html = ExportDocument(ExportFormat::Html, text);
    // The body is cut from just after the <code> that follows the font-size text up to
    // </code></pre>.
    const std::string pre = "13px\"><code>";
    const size_t from = html.find(pre) + pre.size();
    EXPECT_EQ(html.substr(from, html.find("</code></pre>") - from), body) << text;
  }
}

// Writing over an existing file leaves only the new document, with no temporary file beside it.
// The file gets the permissions a new file gets under the process umask.
TEST(ExportFile, ReplacesAnOldFileWithTheWholeDocument) {
  const test::TempFolder temp;
  const fs::path file = temp.Write("out.html", "old contents");
  ASSERT_TRUE(ExportDocumentFile(ExportFormat::Html, kSample, file.string()).ok());
  EXPECT_EQ(test::ReadBytes(file), ExportDocument(ExportFormat::Html, kSample));
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1) << "no temporary file left";
  // umask can only be read by setting it, so it is set to 0 and then restored. Example: a mask of
  // 022 gives 0666 & ~022 = 0644.
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(fs::status(file).permissions(), static_cast<fs::perms>(0666 & ~mask));
}

// A missing parent folder and a folder standing at the target path both make the export fail. The
// failure names the path, and its text starts with NumberedText for the case's number; the
// existing folder and its file are left as they were.
TEST(ExportFile, AFileThatCannotBeWrittenIsNamedAndNothingIsLeft) {
  const test::TempFolder temp;
  temp.Write("folder/keep.txt", "kept");
  const struct {
    std::string path;
    int number;
  } cases[] = {
      {(temp.path() / "missing" / "out.rtf").string(), 76},
      {(temp.path() / "folder").string(), 75},  // a folder of that name is not replaced
  };
  for (const auto& c : cases) {
    const Result<> written = ExportDocumentFile(ExportFormat::Rtf, kSample, c.path);
    ASSERT_FALSE(written.ok()) << c.path;
    EXPECT_EQ(written.failure().file, c.path);
    EXPECT_TRUE(written.failure().text.starts_with(NumberedText(c.number, ""))) << written.failure().text;
  }
  EXPECT_EQ(test::ReadBytes(temp.path() / "folder" / "keep.txt"), "kept");
  std::vector<std::string> names;
  // Walking the whole temporary tree must find just the folder and keep.txt, so the failed writes
  // left no temporary or partial file.
  for (const auto& entry : fs::recursive_directory_iterator(temp.path())) names.push_back(entry.path().filename());
  EXPECT_EQ(names.size(), 2u) << "only the folder and its file";
}

}  // namespace
}  // namespace zelta
