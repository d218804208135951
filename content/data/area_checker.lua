-- data/area_checker: the point-in-area queries over gdAreaToMap that the native client calls.
--
-- The global table AreaChecker is kept across a reload (created only when absent); its five
-- queries (getAreaCnt, getPointCnt, getPoint, getType, isinArea) are the layer's own code and
-- read gdAreaToMap only when called, so this module may load before data/maps_data.

AreaChecker = init_table_safely(AreaChecker)
