#!/usr/bin/env zsh
# Runs the zsh completion's function with compadd standing in, as zsh runs
# it inside a completion widget: prints what it offers for the words typed.
# zsh zsh_completion_run.zsh COMPLETION PROGRAM "WORDS TYPED"
# compadd filters by the typed start as the real one does (in any case, its
# -P prefix and -S suffix given back); _files says only that files are offered.
emulate -L zsh
compadd() {
  local -a offered
  local prefix="" suffix="" arrays=0
  while (($#)); do
    case $1 in
      -M) shift 2 ;;
      -S) suffix=$2; shift 2 ;;
      -P) prefix=$2; shift 2 ;;
      -a) arrays=1; shift ;;
      --) shift; break ;;
      -*) shift ;;
      *) break ;;
    esac
  done
  local word
  if ((arrays)); then
    for word; do offered+=("${(@P)word}"); done
  else
    offered=("$@")
  fi
  for word in $offered; do
    [[ ${(L)prefix}${(L)word} == ${(L)words[CURRENT]}* ]] && print -rn -- "[$prefix$word$suffix]"
  done
}
_files() { print -rn -- "[files]" }
source $1 >/dev/null 2>&1
words=("$2" ${(z)3})
[[ $3 == *' ' ]] && words+=("")
CURRENT=${#words}
_clinavex
exit 0
