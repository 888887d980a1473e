#pragma once

#include "support/ChapterPlayFixture.h"

using TurnPlayFixture = ChapterPlayFixture;
