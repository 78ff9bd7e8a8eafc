% ASME VIII-1 UHX-13.4, fixed tubesheet: the design pressures (external
% as a negative low end, internal as the high end) and temperatures
% against the operating ones, with the range of the axial differential
% thermal expansion gamma over the operating cases (UHX-13.5.5).


 DESIGN AND OPERATING CONDITIONS (ASME VIII-1 UHX-13.4)
 -----------------------------------------------------
           Shell pressure     Tube pressure       Shell  Tube   Both   T'
           low     / high     low     / high      T      T      T
           {                  {                   {      {      {      {
 Gamma (UHX-13.5.5), low / high, in {
 {         {       { {        {       { {         {      {      {      {
   gamma   {       { {
 {         {       { {        {       { {         {      {      {      {
   gamma   {       { {
