#include "studio/core/pool_object.h"
