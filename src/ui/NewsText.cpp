#include "ui/NewsText.h"

void NewsText::Setup(const NewsData& data) {
    newsData = data;
    if (engine::Text* text = newsText.Get()) text->SetText(newsData.newsText);
}
