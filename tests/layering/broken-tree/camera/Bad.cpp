#include "game/camera/Ok.h"
#include "../actors/player/Player.h"
