#include "game/core/Ok.h"
#include "game/data/Ok.h"
  #  include "game/ui/Panel.h"
