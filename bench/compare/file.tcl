# Writes 100,000 lines to lines.txt, reads them back and prints the sum of their lengths.
fconfigure stdout -translation crlf
set out [open lines.txt w]
fconfigure $out -translation crlf
for {set i 1} {$i <= 100000} {incr i} {
  puts $out "line $i"
}
close $out
set in [open lines.txt r]
set total 0
while {[gets $in line] >= 0} {
  incr total [string length $line]
}
close $in
puts $total
