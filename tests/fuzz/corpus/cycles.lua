-- tables that reach themselves, then lose their last global
t = {}
t.self = t
u = {back = t}
t.u = u
t = nil
u = nil
ring = {}
ring.next = {}
ring.next.next = ring
ring = nil
