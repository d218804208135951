-- data/video_data: story videos and the features they open, assigned afresh on every load.
gdVideo = {}
gdFeature = {}
