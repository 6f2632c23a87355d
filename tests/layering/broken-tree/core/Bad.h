#pragma once
#include "game/play/PlayManager.h"
#include "game/core/GlobalData.h"
