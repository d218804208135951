-- data-a/animframes_data: frame counts of the animations, written by the frame counter;
-- loaded once at start and never reloaded.
animframes = {}
