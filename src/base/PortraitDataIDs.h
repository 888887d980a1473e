#pragma once

// A saved portrait: the position of each part in the generator's list of its kind, -1 when
// the part is not in the list.
struct PortraitDataIDs {
    int shape = 0;
    int eyes = 0;
    int mouth = 0;
    int beard = 0;
    int nose = 0;
    int hair = 0;
    int accessoire = 0;
    int dress = 0;

    template <class V>
    void Fields(V& v) {
        v("shape", shape);
        v("eyes", eyes);
        v("mouth", mouth);
        v("beard", beard);
        v("nose", nose);
        v("hair", hair);
        v("accessoire", accessoire);
        v("dress", dress);
    }
};
