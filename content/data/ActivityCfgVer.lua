-- data/ActivityCfgVer: configuration versions of the patchable operations activities,
-- assigned afresh on every load so that a reload restores the load values.
tActivityCfgVer = {}
