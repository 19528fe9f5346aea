# Entry points; scripts/ holds the steps. `make run` and `make test` work on a fresh machine.
.PHONY: deps build run test bench fuzz clean capturas memcheck

deps:
	@./scripts/install-deps.sh

build: deps
	@./scripts/build.sh default

run: build
	@./scripts/run-main.sh

test: deps
	@./scripts/test.sh

bench: deps
	@./scripts/build.sh default && ./scripts/bench.sh

fuzz: deps
	@./scripts/fuzz.sh

capturas: deps
	@./scripts/capturas.sh

memcheck: deps
	@./scripts/memcheck-todo.sh

clean:
	rm -rf build
