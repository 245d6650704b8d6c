# The Builder's benchmark project of about 30,000 characters, written to standard output: MAIN
# calling 270 functions of 7 lines each, in one file. Sourced by bench/compare.sh and
# bench/builder/compare_builders.sh.
write_calls_project() {
  printf 'FUNCTION MAIN {}\r\n'
  for i in $(seq 1 270); do printf 'F%03d %d, "text %d"\r\n' "$i" "$i" "$i"; done
  printf 'HALT\r\nENDFUNC\r\n'
  for i in $(seq 1 270); do
    printf 'FUNCTION F%03d {a, b}\r\nVAR R, A * 2\r\nIF R > 10\r\nSET R, R - 1\r\nENDIF\r\nRETURN R & B\r\nENDFUNC\r\n' "$i"
  done
}
