/* The stb libraries the engine uses. The desktop links Debian's libstb for them; the web build
   compiles the same headers' implementations here. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#include <stb/stb_vorbis.h>
