-- whole numbers that no integer holds exactly, as keys and as values
gdItems = {}
gdItems[1e19] = {name = 'a'}
gdItems[-1e19] = {name = 'b'}
gdItems[9.3e18] = {name = 'c'}
gdItems[9223372036854775808] = {name = 'd'}
gdItems[1e300] = {name = 'e'}
gdItems[-0] = {name = 'f'}
gdItems[9007199254740993] = {name = 'g'}
n = {v = 1e19, w = 0x7fffffffffffffff, x = -9223372036854775808, y = 1e308, z = 9007199254740992}
