#pragma once

#include "base/actions/NewsData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/NewspaperManager.h"

// The newspaper: three paper pages in the carousel, each with a headline over its news text,
// and an arrow on each side. The scene that shows it fills the pages.
namespace NewspaperView {

inline constexpr const char* kPageNames[3] = {"LeftPage", "CenterPage", "RightPage"};

// Under `parent`, stretched over it; the area catches the swipes.
NewspaperManager* Build(engine::GameObject& parent);
// Puts a news item on a page built here: its headline and, through the page's NewsText, its
// text.
void Fill(engine::RectTransform& page, const NewsData& news);

}  // namespace NewspaperView
