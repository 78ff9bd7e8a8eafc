% Flanged-and-flued joint: fatigue (stress ranges, moduli, allowable cycles).


 FATIGUE OF THE JOINT                      stresses in {
 case      1        2        3        4        5        6        7
 shell     {        {        {        {        {        {        {
 outer cyl {        {        {        {        {        {        {
 Largest ranges, stresses in {
 plate ...... {             shell ...... {             outer ...... {
 Moduli, in {
 Ej ......... {             Es ......... {             Ec ......... {
 Factor K ... {             K .......... {             K .......... {
 Cycles ..... {             shell ...... {             outer ...... {
 Required ... {             required ... {             required ... {
