-- layout/layout: the base layout table, assigned afresh on every load.
layout = {}
