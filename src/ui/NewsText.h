#pragma once

#include "base/actions/NewsData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// One news item on a newspaper page: its text in the page's text field; the headline is the
// page's own.
class NewsText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> newsText;
    NewsData newsData;

    void Setup(const NewsData& data);
};
