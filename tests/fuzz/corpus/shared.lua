-- one table held in several places, and a global that aliases another
a = {1, 2, {3}}
b = {x = a, y = a, [1] = a}
c = {a, b, a, b}
alias = b
alias.z = a
a[4] = b
