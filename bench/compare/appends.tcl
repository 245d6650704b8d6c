# Appends of a short text (the count is the argument), then the first characters, a middle piece and the length.
fconfigure stdout -translation crlf
proc run {count} {
  set txt ""
  for {set i 1} {$i <= $count} {incr i} {
    append txt "ab"
  }
  return "[string range $txt 0 2] [string range $txt 4 7] [string length $txt]"
}
puts [run [lindex $argv 0]]
