#include "studio/pooling/pool_object.h"
