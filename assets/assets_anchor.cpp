// The pictures are linked in through this library's resource objects.
int korvelAssetsAnchor = 0;
