#include "studio/core/sub_system.h"
