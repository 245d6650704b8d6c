/*
 * Supplies the checker test cases and two helpers, one turning a case's source into a whole
 * program and one turning it into source-file bytes. Each case pairs a diagnostic code with a
 * source, the line:column where the diagnostic is expected, and a corrected source; warning cases
 * carry two more strings.
 */
#include "checker_cases.h"

#include "support/temp_folder.h"

namespace zelta::test {

std::string CaseProgram(const std::string& source) {
  if (source.find("FUNCTION") != std::string::npos) return source;
  return "FUNCTION MAIN\nIO CONSOLE, CONSOLE\nINIT\n" + source + "HALT\nENDFUNC\n";
}

// Converts the text to code page 1251 and puts a CR before each LF, so "a\nb" becomes "a\r\nb"; a
// CR LF already in the input would become CR CR LF.
std::string SourceBytes(const std::string& utf8) {
  std::string bytes;
  for (const char c : Cp(utf8)) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

// Body lines start on line 4 of a case program (after FUNCTION MAIN, IO and INIT).
const std::vector<CheckerCase>& ErrorCases() {
  static const std::vector<CheckerCase> cases{
      {"Z001", "FUNCTION Start\nENDFUNC\n", "1:1", "FUNCTION main\nENDFUNC\n"},
      {"Z002", "FUNCTION MAIN\nFUNCTION Other\nENDFUNC\n", "1:1", "FUNCTION MAIN\nENDFUNC\nFUNCTION Other\nENDFUNC\n"},
      {"Z002", "FUNCTION Other\nENDFUNC\nFUNCTION MAIN\n", "3:1", "FUNCTION Other\nENDFUNC\nFUNCTION MAIN\nEndFunc\n"},
      {"Z003", "FUNCTION MAIN\nENDFUNC\nENDFUNC\n", "3:1", "FUNCTION MAIN\nENDFUNC\n"},
      {"Z004", "IF 1 = 1\nENDIF\n  ENDIF\n", "6:3", "IF 1 = 1\nENDIF\n"},
      {"Z005", "WRITE 1\n  IF 1 = 2\nWRITE 2\n", "5:3", "IF 1 = 2\nWRITE 2\nENDIF\n"},
      {"Z006", "FOR I = 1 TO 2\nWRITE I\n", "4:1", "FOR I = 1 TO 2\nWRITE I\nNEXT i\n"},
      {"Z007", "FOR I = 1 TO 2\nNEXT J\n", "5:1", "FOR J = 1 TO 2\nNEXT J\n"},
      {"Z016", "WRITE \"a\" & \"b\n", "4:13", "WRITE \"say \"\"hi\"\"\"\n"},
      {"Z017", "#INCLUDE missing.zti\nFUNCTION MAIN\nENDFUNC\n", "1:10", "#INCLUDE have.zti\nFUNCTION MAIN\nENDFUNC\n"},
  };
  return cases;
}

const std::vector<CheckerCase>& WarningCases() {
  static const std::vector<CheckerCase> cases{
      {"Z008", "  WRITEE \"a\"\nWRITE \"b\"\n", "4:3", "WRITE \"a\"\nWRITE \"b\"\n", "b", "ab"},
      {"Z009",
       "FUNCTION ShowAll\nWRITE \"all\"\nENDFUNC\nFUNCTION Show\nWRITE \"one\"\nENDFUNC\n"
       "FUNCTION MAIN\nIO CONSOLE, CONSOLE\nINIT\nShowAll\nHALT\nENDFUNC\n",
       "10:1",
       "FUNCTION Show\nWRITE \"one\"\nENDFUNC\nFUNCTION ShowAll\nWRITE \"all\"\nENDFUNC\n"
       "FUNCTION MAIN\nIO CONSOLE, CONSOLE\nINIT\nShowAll\nHALT\nENDFUNC\n",
       "", "all"},
      {"Z010", "Secret = \"x\"\nWRITE \"[\" & Secret & \"]\"\n", "4:1", "Sekret = \"x\"\nWRITE \"[\" & Sekret & \"]\"\n",
       "[Se\ret]", "[x]"},
      {"Z011", "I = 1\nChoice = \"a\"\nWRITE Choice\n", "5:1", "Choice = \"a\"\nI = 1\nWRITE Choice\n", "Cho1ce", "a"},
      {"Z012", "Prompt = \"Press I\"\nI = 1\nWRITE Prompt\n", "4:10", "Prompt = \"Press K\"\nI = 1\nWRITE Prompt\n",
       "Press 1", "Press K"},
      {"Z013", "IF 1 = 2\nIF 1 = 1\nWRITE \"inner\"\nENDIF\nENDIF\n", "5:1",
       "IF 1 = 2\nENDIF\nIF 1 = 1\nWRITE \"second\"\nENDIF\n", "inner", "second"},
      {"Z014", "N = 2\nFOR K = 1 TO N + 1\nWRITE K\nNEXT K\n", "5:14", "N = 2\nM = N + 1\nFOR K = 1 TO M\nWRITE K\nNEXT K\n",
       "12", "123"},
      {"Z014", "FOR K = 1 + 1 TO 3\nWRITE K\nNEXT K\n", "4:9", "FOR K = 2 UNTIL 3 BY 1\nWRITE K\nNEXT K\n", "1", "23"},
      {"Z015", "VAR C, 1\nINC C\nWRITE \"[\" & C & \"]\"\n", "5:5", "PUBLIC C, 1\nINC C\nWRITE \"[\" & C & \"]\"\n",
       "[1]", "[2]"},
  };
  return cases;
}

}  // namespace zelta::test
