#pragma once
#include "a/A.hpp"
