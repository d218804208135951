-- script/tasktips: the colour (r, g, b) and font size of each kind of task tip; a kind not listed
-- reads as the "any other" row (white, 50). Assigned afresh on every run.
tasktips = {
  notColor = {
    [0] = {255, 0, 0},
    [1] = {0, 0, 255},
    [2] = {0, 255, 0},
    [3] = {255, 255, 255},
  },
  notfontsize = {
    [0] = 14,
    [1] = 14,
    [2] = 12,
    [3] = 12,
  },
}
