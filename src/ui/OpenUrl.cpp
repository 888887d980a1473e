#include "ui/OpenUrl.h"

#include "engine/core/Application.h"

void OpenUrl::OpenURL(std::string url) { engine::Application::OpenURL(url); }
