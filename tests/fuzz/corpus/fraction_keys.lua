-- keys with a fraction next to whole keys of every spelling
f = {[0.5] = 1, [1.5] = 2, [-0] = 3, [1] = 4, [1.0] = 5, [0x10] = 6, [1e0] = 7}
f[2.25] = 'x'
f[-0.0] = 'zero'
f[1e-300] = 'tiny'
g = {[0.1] = 1, [-0.1] = 2}
