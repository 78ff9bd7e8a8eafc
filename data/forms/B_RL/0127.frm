% U-tube tubesheet, ASME VIII-2 4.18.7: summary of the load cases:
% pressures, Mts, W*, M*, Mp, Mo, M, sigma against 2 S, required thickness
% and shear, configuration d (shell and channel gasketed).


 U-TUBE TUBESHEET, SUMMARY OF THE LOAD CASES (VIII-2 4.18.7)
 {                        Configuration {   Governing load case {
 Load case                  1           2           3           4
 Ps in {                 {           {           {           {
 Pt in {                 {           {           {           {
 Mts in      }/{         {           {           {           {
 W* in {                 {           {           {           {
 M* in       }/{         {           {           {           {
 Mp in       }/{         {           {           {           {
 Mo in       }/{         {           {           {           {
 M in        }/{         {           {           {           {
 sigma in {              {           {           {           {
 2 S in {                {           {           {           {
 h req. in {             {           {           {           {
 |Ps-Pt| in {            {           {           {           {
 Limit 3.2 S mu h/D ...  {           {           {           {
 D of shear in {         {           {           {           {
 tau in {                {           {           {           {
 tau allowable in {      {           {           {           {
 h for shear in {        {           {           {           {
