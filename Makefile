# A thin front for the CMake presets. `make run` and `make test` are all that a fresh Debian 12 needs.
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests bench fuzz -name '*.h' -o -name '*.cpp')
COURSES = build/bin/minigolf-courses
TO_JPEG = /usr/bin/python3 -c 'import sys, PIL.Image as I; I.open(sys.argv[1]).convert("RGB").save(sys.argv[2], quality=85)'
CTEST = ctest -j $(JOBS) --output-on-failure --no-tests=error

.PHONY: run build test bench courses sanitize soak fuzz sounds gallery fresh-debian tidy format check-format configure packages clean

run: configure
	cmake --build build -j $(JOBS) --target minigolf
	build/bin/minigolf $(ARGS)

build: configure
	cmake --build build -j $(JOBS)

test: build
	$(CTEST) --test-dir build

bench: configure
	cmake --build build -j $(JOBS) --target benchmarks
	scripts/bench.sh build/bench

# From the plans to the proven course files and their pictures in the docs.
courses: configure
	@scripts/install-packages.sh packages.txt gallery
	cmake --build build -j $(JOBS) --target minigolf-courses
	$(COURSES) build
	$(COURSES) solve -j $(JOBS)
	$(COURSES) curve -o docs/courses/curve.svg
	for sheet in grass:1-40 sand:41-80 canyon:81-120 snow:121-130 battle:201-224; do \
		$(COURSES) draw $${sheet#*:} -o build/sheet.png && $(TO_JPEG) build/sheet.png docs/courses/$${sheet%:*}.jpg \
		|| exit 1; done

sanitize: packages
	cmake --preset sanitize
	cmake --build build-sanitize -j $(JOBS)
	$(CTEST) --test-dir build-sanitize

# Ten hours of random play under the sanitizers.
soak: packages
	cmake --preset sanitize
	cmake --build build-sanitize -j $(JOBS) --target minigolf-soak
	scripts/soak.sh build-sanitize/bin/minigolf-soak $(JOBS) $(ARGS)

# A million inputs for each fuzz target.
fuzz:
	@scripts/install-packages.sh packages.txt fuzz
	cmake --preset fuzz
	cmake --build build-fuzz -j $(JOBS) --target fuzzers
	scripts/fuzz.sh build-fuzz/fuzz $(JOBS) $(ARGS)

sounds:
	@scripts/install-packages.sh packages.txt sounds
	tools/sounds/build.py
	tools/sounds/measure.py --check

gallery: configure
	@scripts/install-packages.sh packages.txt gallery
	cmake --build build -j $(JOBS) --target minigolf-drive play_menu_tests
	tools/gallery/build.py

# `make run` and `make test` in a minimal Debian 12 made in ROOT, which shows that packages.txt is complete.
fresh-debian:
	@scripts/install-packages.sh packages.txt fresh-debian
	scripts/fresh-debian.sh $(ROOT) $(JOBS)

tidy: configure
	@scripts/install-packages.sh packages.txt tidy
	scripts/tidy.sh build $(JOBS) $(ONLY)

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

configure: packages
	@cmake --preset default --log-level=WARNING >/dev/null

packages:
	@scripts/install-packages.sh packages.txt

clean:
	rm -rf build build-*
