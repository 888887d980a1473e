#pragma once

#include <string>

struct NewsData {
    std::string newsHeadline;
    std::string newsText;
};
