# Start-up: print one line.
fconfigure stdout -translation crlf
puts Hello
