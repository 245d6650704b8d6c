# Recursive Fibonacci of 20.
fconfigure stdout -translation crlf
proc fib {n} {
  set r $n
  if {$n > 1} {
    set r [expr {[fib [expr {$n - 1}]] + [fib [expr {$n - 2}]]}]
  }
  return $r
}
puts [fib 20]
