-- data-a/gameconf: the client configuration, loaded once at start and never reloaded.
gameconf = {}
