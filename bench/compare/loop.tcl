# 1,000,000 passes of an assignment with arithmetic.
fconfigure stdout -translation crlf
proc run {} {
  set s 0
  for {set i 1} {$i <= 1000000} {incr i} {
    set s [expr {$s + $i * 2}]
  }
  return $s
}
puts [run]
